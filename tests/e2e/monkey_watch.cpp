/*
 * Tracks the host scene between steps: Scan clears the per-step lists, then visits every top-level
 * node and each group's children, comparing draw counts and names with what earlier scans kept.
 * Names are never removed from bearers_, so a renamed or deleted object still answers for its old
 * names.
 */
#include "monkey_watch.h"

#include <algorithm>

namespace qm::test {

bool SceneWatch::Visit(tsxSOBJ* node) {
  // A node met for the first time starts at zero draws, so any draw it already has counts as drawn
  // during this step.
  const auto [place, fresh] = seen_.try_emplace(node);
  Seen& seen = place->second;
  const int draws = host_.DrawCount(node);
  if (draws > seen.draws && host_.Kind(node) == standin::NodeKind::Polyhedron)
    drawn_.push_back(node);
  seen.draws = draws;
  std::string name = host_.Name(node);
  if (!fresh && name == seen.name) return false;
  auto& bearers = bearers_[name];
  if (std::find(bearers.begin(), bearers.end(), node) == bearers.end()) bearers.push_back(node);
  seen.name = std::move(name);
  return true;
}

void SceneWatch::Scan() {
  drawn_.clear();
  newGroups_.clear();
  renamedGroups_.clear();
  for (tsxSOBJ* node : host_.TopLevel()) {
    const bool fresh = !seen_.count(node);
    Visit(node);
    if (host_.Kind(node) != standin::NodeKind::Group) continue;
    bool renamed = false;
    for (tsxSOBJ* child : host_.Children(node))
      renamed = Visit(child) || renamed;
    if (fresh) {
      newGroups_.push_back(node);
    } else if (renamed) {
      renamedGroups_.push_back(node);
    }
  }
}

const std::vector<tsxSOBJ*>& SceneWatch::BearersOf(const std::string& name) const {
  static const std::vector<tsxSOBJ*> none;
  const auto found = bearers_.find(name);
  return found == bearers_.end() ? none : found->second;
}

} // namespace qm::test
