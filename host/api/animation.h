// Animation data of one node and the arithmetic over key times. Everything here is
// pure: the host functions in exports_animation.cpp are thin handlers over it.
#pragma once

#include "shell/tsx_types.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace qm::standin {

// Answer of the time queries when there is no such key.
inline constexpr float kNoKeyTime = -1.0f;

// Stands for "keys of every kind" in the time queries.
inline constexpr int kAnyKeyKind = 0;

// One vertex key: its vertex index beside the 12 bytes of position, 16 bytes in all.
struct IndexedPosition {
  int index;
  tsxVec3f position;
};

// The vertex keys at one time, ascending by index. A recording keys the vertices in
// index order, so keys are appended: no allocation of its own per key, and the
// vector's spare room stays below its size.
using VertexKeysAtTime = std::vector<IndexedPosition>;

// A node's script: only a node that has one takes keys. Key times are compared
// exactly: the plug-in keys whole frames, and two floats that differ are two times.
struct Script {
  using VertexKeyMap = std::map<float, VertexKeysAtTime>;

  Script() = default;
  // A copy starts without a remembered key time.
  Script(const Script& other)
      : present(other.present), locationKeys(other.locationKeys), vertexKeys(other.vertexKeys) {}
  Script& operator=(const Script& other) {
    present = other.present;
    locationKeys = other.locationKeys;
    vertexKeys = other.vertexKeys;
    recent_.reset();
    return *this;
  }

  bool present = false;
  std::map<float, tsxVec3f> locationKeys; // kind 3, by time
  VertexKeyMap vertexKeys;                // kind 23, by time, then index

  // Stores the key of vertex `index` at `time`, replacing one there. A recording keys
  // every vertex at one time in a row: the time last keyed is remembered, so that a key
  // costs no search of the key times, which would grow with a long animation.
  void SetVertexKey(float time, int index, tsxVec3f position);
  // Removes every vertex key at `time`; answers how many times were removed (0 or 1).
  std::size_t EraseVertexKeysAt(float time);

private:
  std::optional<VertexKeyMap::iterator> recent_;
};

// The key kinds that the stand-in knows.
bool IsKnownKeyKind(int kind);

// The latest key time of `kind` (3, 23 or kAnyKeyKind) strictly before `time`, and
// the earliest strictly after it; nothing when there is none. Logarithmic in the
// number of key times.
std::optional<float> LatestKeyBefore(const Script& script, int kind, float time);
std::optional<float> EarliestKeyAfter(const Script& script, int kind, float time);
// The earliest and latest key time of every kind; nothing without keys.
std::optional<std::pair<float, float>> KeyTimeRange(const Script& script);

// The location that location keys give at `time`: the keyed location exactly at a
// key, linear interpolation between two keys, the first key's location before it
// and the last key's after it. Nothing when there are no keys.
std::optional<tsxVec3f> EvaluateLocation(const std::map<float, tsxVec3f>& keys, float time);

// A mesh as its vertex keys give it at `time`: each vertex that has keys is where
// its own keys put it (as EvaluateLocation does for a location), every other vertex
// stays where `rest` has it. Keys for indices beyond `rest` are ignored.
std::vector<tsxVec3f> EvaluateVertices(const std::vector<tsxVec3f>& rest,
                                       const Script::VertexKeyMap& keys, float time);

} // namespace qm::standin
