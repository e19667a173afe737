#include "head_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace qm::tools {

namespace {

double Square(double x) { return x * x; }

// A smooth bump of height `amount` at (cx, cy) on the unit sphere's front, seen from
// the front: x across (positive to the head's left as seen), y up, with widths wx, wy.
double Bump(double x, double y, double cx, double cy, double wx, double wy, double amount) {
  return amount * std::exp(-(Square((x - cx) / wx) + Square((y - cy) / wy)));
}

double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The height of the mouth's line at x: a curve whose ends rise with a smile and fall
// with a frown.
double MouthLine(double x, const Expression& e) {
  return -0.42 + (0.2 + 1.8 * e.smile - 1.3 * e.frown) * x * x;
}

// How far the surface moves out along the sphere's normal at the unit-sphere point
// (x, y, z), for the expression.
double Relief(double x, double y, double z, const Expression& e) {
  const double front = SmoothStep(0.2, 0.6, z); // features only on the face
  double r = 0;
  // Nose: a ridge down the middle, its tip the furthest out.
  r += Bump(x, y, 0, -0.02, 0.07, 0.2, 0.12) + Bump(x, y, 0, -0.17, 0.1, 0.08, 0.12);
  // Brows: ridges over the eyes, raised by BrowsUp, their inner ends lowered by a frown.
  for (double side : {-1.0, 1.0}) {
    const double browY = 0.3 + 0.09 * e.browsUp - 0.05 * e.frown * (1 - std::abs(x) / 0.5);
    r += Bump(x, y, side * 0.3, browY, 0.17, 0.05, 0.06);
    // Eyes: a socket with the eyeball in it; Blink draws the lid over both.
    const double open = 1 - e.blink;
    r += Bump(x, y, side * 0.3, 0.13, 0.13, 0.09, -0.12);
    r += Bump(x, y, side * 0.3, 0.13, 0.075, 0.055, 0.08 * open + 0.02);
    r += Bump(x, y, side * 0.3, 0.15, 0.12, 0.075, 0.11 * e.blink);
    // Cheeks: fuller and higher with a smile, puffed a little by a pucker.
    r += Bump(x, y, side * (0.42 - 0.03 * e.smile), -0.22 + 0.08 * e.smile, 0.16, 0.13,
              0.03 + 0.05 * e.smile);
  }
  // Mouth: lips above and below a dent along the mouth's line; wider with a smile,
  // narrower and pushed out with a pucker, the dent deeper with the jaw open.
  const double halfWidth = 0.26 + 0.06 * e.smile - 0.1 * e.pucker;
  const double across = std::exp(-Square(x / halfWidth) * Square(x / halfWidth));
  const double line = MouthLine(x, e);
  const double lips = 0.05 + 0.08 * e.pucker;
  r += across *
       (Bump(0, y, 0, line + 0.06, 1, 0.045, lips) + Bump(0, y, 0, line - 0.065, 1, 0.05, lips));
  r += across * Bump(0, y, 0, line, 1, 0.035 + 0.06 * e.jawOpen, -0.06 - 0.14 * e.jawOpen);
  // Chin.
  r += Bump(x, y, 0, -0.75, 0.2, 0.1, 0.06);
  r *= front;
  // Ears, on the sides.
  for (double side : {-1.0, 1.0})
    r += Square(std::max(0.0, side * x)) * std::exp(-Square((y - 0.05) / 0.2) - Square(z / 0.12)) *
         0.14;
  return r;
}

} // namespace

HeadMesh MakeHead(const Expression& e) {
  HeadMesh mesh;
  const auto add = [&](double polar, double around) {
    const double x = std::sin(polar) * std::sin(around);
    const double y = std::cos(polar);
    const double z = std::sin(polar) * std::cos(around);
    const double radius = 1 + Relief(x, y, z, e);
    // An egg: narrower across, longer front to back, the lower half tapering to the jaw.
    Point p{0.78 * x * radius, 1.05 * y * radius, 0.9 * z * radius};
    if (y < 0) {
      p[0] *= 1 - 0.18 * Square(y);
      p[2] *= 1 - 0.08 * Square(y);
    }
    // The jaw turns down and back about a hinge level with the ears, below the mouth.
    const double below =
        SmoothStep(MouthLine(x, e) - 0.02, MouthLine(x, e) - 0.16, y) * SmoothStep(-0.2, 0.3, z);
    const double angle = 0.42 * e.jawOpen * below;
    const double hingeY = -0.05, hingeZ = -0.1;
    const double dy = p[1] - hingeY, dz = p[2] - hingeZ;
    p[1] = hingeY + dy * std::cos(angle) - dz * std::sin(angle);
    p[2] = hingeZ + dy * std::sin(angle) + dz * std::cos(angle);
    mesh.vertices.push_back(p);
  };
  add(0, 0);
  for (int ring = 1; ring < kRings; ++ring) {
    for (int s = 0; s < kSegments; ++s)
      add(std::numbers::pi * ring / kRings, 2 * std::numbers::pi * s / kSegments);
  }
  add(std::numbers::pi, 0);
  const int bottom = static_cast<int>(mesh.vertices.size()) - 1;
  const auto at = [](int ring, int s) { return 1 + (ring - 1) * kSegments + s % kSegments; };
  // Corners in counter-clockwise order seen from outside.
  for (int s = 0; s < kSegments; ++s) {
    mesh.faces.push_back({0, at(1, s), at(1, s + 1)});
    for (int ring = 1; ring + 1 < kRings; ++ring)
      mesh.faces.push_back({at(ring, s), at(ring + 1, s), at(ring + 1, s + 1), at(ring, s + 1)});
    mesh.faces.push_back({at(kRings - 1, s), bottom, at(kRings - 1, s + 1)});
  }
  return mesh;
}

std::vector<NamedExpression> SampleExpressions() {
  return {
      {"Head", {}},
      {"Smile", {.smile = 1}},
      {"Frown", {.frown = 1}},
      {"Blink", {.blink = 1}},
      {"BrowsUp", {.browsUp = 1}},
      {"JawOpen", {.jawOpen = 1}},
      {"Pucker", {.pucker = 1}},
  };
}

std::string ObjText(const HeadMesh& mesh, const std::string& name) {
  std::string text = "# Quillmere Morph sample head (" + name + "), made by tools/make_head\n";
  text += "o " + name + "\n";
  char line[96];
  for (const Point& p : mesh.vertices) {
    // Five decimals: a hundred-thousandth of the head's size, and files that stay small.
    std::snprintf(line, sizeof line, "v %.5f %.5f %.5f\n", p[0], p[1], p[2]);
    text += line;
  }
  for (const std::vector<int>& face : mesh.faces) {
    text += "f";
    for (int corner : face) {
      text += ' ';
      text += std::to_string(corner + 1);
    }
    text += "\n";
  }
  return text;
}

} // namespace qm::tools
