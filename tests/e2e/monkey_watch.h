// What the random-use test sees of the host's scene from one step to the next: every
// name each object has borne (a caption names the object as it was called when it was
// captured, so a later rename must not hide it), which objects were drawn during the
// step, and which groups had their children named during it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "standin_control.h"

namespace qm::test {

class SceneWatch {
public:
  explicit SceneWatch(standin::Control& host) : host_(host) {}

  // Walks the live scene after a step.
  void Scan();

  // Polyhedra that the host drew (tsxGNodeDraw) during the last step.
  const std::vector<tsxSOBJ*>& Drawn() const { return drawn_; }
  // Groups first seen during the last step, and groups seen before with a child
  // renamed during it.
  const std::vector<tsxSOBJ*>& NewGroups() const { return newGroups_; }
  const std::vector<tsxSOBJ*>& RenamedGroups() const { return renamedGroups_; }
  // Every object that has borne `name` since the run began, deleted ones included.
  const std::vector<tsxSOBJ*>& BearersOf(const std::string& name) const;

private:
  struct Seen {
    std::string name;
    int draws = 0;
  };
  // Notes the node and answers whether its name is new to it.
  bool Visit(tsxSOBJ* node);

  standin::Control& host_;
  std::unordered_map<tsxSOBJ*, Seen> seen_;
  std::unordered_map<std::string, std::vector<tsxSOBJ*>> bearers_;
  std::vector<tsxSOBJ*> drawn_;
  std::vector<tsxSOBJ*> newGroups_;
  std::vector<tsxSOBJ*> renamedGroups_;
};

} // namespace qm::test
