// The blend's expected figures on one vertex, shared by the kernel's unit test and
// the end-to-end test that drives the same cases through the panel: the original at
// 100 and the listed targets, each with its slider and delta mode.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "shell/tsx_types.h"

namespace qm::test {

struct TargetSetting {
  int channel;
  int slider;
  bool delta;
  tsxVec3f vertex;
  // False for a weight on a channel that holds no object, which only the kernel's
  // inputs can express (the panel keeps an empty channel's slider disabled).
  bool captured = true;
};

struct OneVertexCase {
  std::string name;
  tsxVec3f original;
  std::vector<TargetSetting> targets;
  float tolerance;
  tsxVec3f expected;
};

inline const float kAboveOne = std::nextafter(1.0f, 2.0f);

// Where a result below is not one of the documented figures, it was worked out
// separately by evaluating the formula by hand in long double.
inline const std::vector<OneVertexCase> kOneVertexCases = {
    // Every channel's 0.00001 stays in the divisor, so even the original alone is not
    // reproduced exactly.
    {"original alone", {1, 2, -3}, {}, 10, {0.99999857f, 1.9999971f, -2.9999957f}},
    {"one target, delta clear",
     {0, 0, 0},
     {{1, 100, false, {1, 2, 4}}},
     10,
     {0.49999931f, 0.99999863f, 1.9999973f}},
    {"unmoved target in delta mode leaves sum and divisor",
     {1, 1, 1},
     {{1, 100, true, {1, 1, 1}}},
     10,
     {0.99999726f, 0.99999726f, 0.99999726f}},
    {"unmoved target with delta clear takes part",
     {1, 1, 1},
     {{1, 100, false, {1, 1, 1}}},
     10,
     {0.99999863f, 0.99999863f, 0.99999863f}},
    {"two targets in delta mode, one moved",
     {0, 0, 0},
     {{1, 100, true, {1, 0, 0}}, {2, 100, true, {0, 0, 0}}},
     10,
     {0.49999997f, 0, 0}},
    {"two targets with delta clear, one moved",
     {0, 0, 0},
     {{1, 100, false, {1, 0, 0}}, {2, 100, false, {0, 0, 0}}},
     10,
     {0.33333331f, 0, 0}},
    {"slider 0 in delta mode takes no part",
     {1, 2, -3},
     {{1, 0, true, {50, 60, 70}}},
     10,
     {0.99999857f, 1.9999971f, -2.9999957f}},
    {"slider 0 with delta clear takes no part",
     {1, 2, -3},
     {{5, 0, false, {50, 60, 70}}},
     10,
     {0.99999857f, 1.9999971f, -2.9999957f}},
    {"tolerance 10 includes 1.01 against 1.0",
     {1, 1, 1},
     {{1, 100, true, {1.01f, 1, 1}}},
     10,
     {0.99999726f, 0.99999726f, 0.99999726f}},
    {"tolerance 10 excludes 1.02, and all three coordinates take part",
     {1, 1, 1},
     {{1, 100, true, {1.02f, 1, 1}}},
     10,
     {1.00999856f, 0.99999863f, 0.99999863f}},
    {"one coordinate outside is enough to take part",
     {1, 1, 1},
     {{1, 100, true, {1, 1, 1.02f}}},
     10,
     {0.99999863f, 0.99999863f, 1.00999856f}},
    {"tolerance 0 passes equal coordinates",
     {1, 1, 1},
     {{1, 100, true, {1, 1, 1}}},
     0,
     {0.99999726f, 0.99999726f, 0.99999726f}},
    {"tolerance 0 fails one step away",
     {1, 1, 1},
     {{1, 100, true, {1, kAboveOne, 1}}},
     0,
     {0.99999863f, 0.999998689f, 0.99999863f}},
    // A weight on a channel without an array is dropped as an unmoved delta target is.
    {"weighted uncaptured target leaves the divisor",
     {1, 1, 1},
     {{1, 100, false, {5, 5, 5}, false}},
     10,
     {0.99999726f, 0.99999726f, 0.99999726f}},
    {"uncaptured target with slider 0 changes nothing",
     {1, 2, -3},
     {{1, 0, false, {5, 5, 5}, false}},
     10,
     {0.99999857f, 1.9999971f, -2.9999957f}},
};

} // namespace qm::test
