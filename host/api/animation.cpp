/*
 * Answers the time queries and evaluations over one node's Script by searching its ordered key
 * maps. Location keys and vertex keys sit in two maps keyed by exact float time. The queries
 * search each map, filter by kind and merge the two answers with Pick. SetVertexKey keeps a
 * remembered iterator into vertexKeys, and EraseVertexKeysAt must clear it so that it never points
 * at an erased entry.
 */
#include "api/animation.h"

#include <algorithm>
#include <iterator>

namespace qm::standin {
namespace {

// lower_bound finds the first key not earlier than time, so the one before it is the latest
// strictly earlier; e.g. keys 0, 10, 20 and time 10 give 0, and time 0 gives nothing.
template <class Keys> std::optional<float> TimeBefore(const Keys& keys, float time) {
  const auto at = keys.lower_bound(time);
  if (at == keys.begin()) return std::nullopt;
  return std::prev(at)->first;
}

// upper_bound passes a key exactly at time, so keys 0, 10, 20 and time 10 give 20.
template <class Keys> std::optional<float> TimeAfter(const Keys& keys, float time) {
  const auto at = keys.upper_bound(time);
  if (at == keys.end()) return std::nullopt;
  return at->first;
}

// The later (or earlier) of two optional times.
std::optional<float> Pick(std::optional<float> a, std::optional<float> b, bool later) {
  // An absent side yields the other, so the result is empty only when both are.
  if (!a) return b;
  if (!b) return a;
  return later ? std::max(*a, *b) : std::min(*a, *b);
}

} // namespace

void Script::SetVertexKey(float time, int index, tsxVec3f position) {
  // The remembered entry is reused while keys arrive at the same time; a new time is found or
  // inserted once by try_emplace, which leaves the keys of an existing entry untouched.
  if (!recent_ || (*recent_)->first != time) recent_ = vertexKeys.try_emplace(time).first;
  VertexKeysAtTime& keys = (*recent_)->second;
  // Ascending indices are appended with no search; an equal or lower index takes the binary
  // search, which keeps the vector sorted with one key per index.
  if (keys.empty() || keys.back().index < index) {
    keys.push_back({index, position});
    return;
  }
  const auto at = std::lower_bound(keys.begin(), keys.end(), index,
                                   [](const IndexedPosition& key, int i) { return key.index < i; });
  // E.g. with indices 1 and 4, a key for 4 replaces its position and a key for 2 is inserted
  // between them.
  if (at != keys.end() && at->index == index) {
    at->position = position;
  } else {
    keys.insert(at, {index, position});
  }
}

std::size_t Script::EraseVertexKeysAt(float time) {
  // Dropped on every erase, even of an unkeyed time, since it may point at the removed entry.
  recent_.reset();
  return vertexKeys.erase(time);
}

bool IsKnownKeyKind(int kind) { return kind == kTsxFrameNullKey || kind == kTsxFrameVertexKey; }

std::optional<float> LatestKeyBefore(const Script& script, int kind, float time) {
  // The vertex kind skips location keys, the null kind skips vertex keys, and any other kind
  // searches both.
  const auto location =
      kind == kTsxFrameVertexKey ? std::nullopt : TimeBefore(script.locationKeys, time);
  const auto vertex = kind == kTsxFrameNullKey ? std::nullopt : TimeBefore(script.vertexKeys, time);
  return Pick(location, vertex, true);
}

std::optional<float> EarliestKeyAfter(const Script& script, int kind, float time) {
  const auto location =
      kind == kTsxFrameVertexKey ? std::nullopt : TimeAfter(script.locationKeys, time);
  const auto vertex = kind == kTsxFrameNullKey ? std::nullopt : TimeAfter(script.vertexKeys, time);
  return Pick(location, vertex, false);
}

std::optional<std::pair<float, float>> KeyTimeRange(const Script& script) {
  std::optional<float> first, last;
  // Each map is ordered, so its first and last entries are its extreme times; first and last are
  // always set together.
  if (!script.locationKeys.empty()) {
    first = script.locationKeys.begin()->first;
    last = script.locationKeys.rbegin()->first;
  }
  if (!script.vertexKeys.empty()) {
    first = Pick(first, script.vertexKeys.begin()->first, false);
    last = Pick(last, script.vertexKeys.rbegin()->first, true);
  }
  if (!first) return std::nullopt;
  return std::pair{*first, *last};
}

std::optional<tsxVec3f> EvaluateLocation(const std::map<float, tsxVec3f>& keys, float time) {
  if (keys.empty()) return std::nullopt;
  const auto after = keys.lower_bound(time);
  if (after == keys.end()) return std::prev(after)->second;
  // E.g. keys 0 → (0,0,0) and 10 → (10,0,0) at time 2.5: share is 0.25, giving (2.5,0,0). The
  // earlier returns leave only before < time < after here, so the divisor is never zero.
  if (after->first == time || after == keys.begin()) return after->second;
  const auto before = std::prev(after);
  const float share = (time - before->first) / (after->first - before->first);
  const tsxVec3f& a = before->second;
  const tsxVec3f& b = after->second;
  return tsxVec3f{a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share, a.z + (b.z - a.z) * share};
}

std::vector<tsxVec3f> EvaluateVertices(const std::vector<tsxVec3f>& rest,
                                       const Script::VertexKeyMap& keys, float time) {
  std::map<int, std::map<float, tsxVec3f>> byVertex;
  for (const auto& [keyTime, atTime] : keys) {
    for (const IndexedPosition& key : atTime) {
      // Out-of-range indices are dropped, so each entry names a vertex of rest and holds at least
      // one key, and the optional below always has a value.
      if (key.index >= 0 && static_cast<std::size_t>(key.index) < rest.size())
        byVertex[key.index][keyTime] = key.position;
    }
  }
  std::vector<tsxVec3f> mesh = rest;
  for (const auto& [index, vertexKeys] : byVertex)
    mesh[static_cast<std::size_t>(index)] = *EvaluateLocation(vertexKeys, time);
  return mesh;
}

} // namespace qm::standin
