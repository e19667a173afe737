/*
 * One visitor with an early stop walks the host's top-level list; name lookup and the name list
 * are both built on it.
 */
#include "scene/scene_walk.h"

#include "morph/object_name.h"
#include "shell/host_api.h"

namespace qm::scene {

void WalkTopLevel(const std::function<bool(tsxSOBJ*)>& visit) {
  for (tsxSOBJ* node = tsxSceneGetFirstNode(); node && tsxIsGNode(node) == 1;
       node = tsxGNodeGetNext(node)) {
    if (!visit(node)) return;
  }
}

tsxSOBJ* FindTopLevel(const std::string& name) {
  tsxSOBJ* found = nullptr;
  WalkTopLevel([&](tsxSOBJ* node) {
    // Returning !found ends the walk at the first match, so a later node of the same name never
    // replaces it.
    if (GetName(node) == name) found = node;
    return !found;
  });
  return found;
}

std::vector<std::string> TopLevelNames() {
  std::vector<std::string> names;
  WalkTopLevel([&](tsxSOBJ* node) {
    // The visitor always answers true, so every walked node is listed.
    names.push_back(GetName(node));
    return true;
  });
  return names;
}

} // namespace qm::scene
