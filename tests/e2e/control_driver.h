// Driving every control of the plug-in's windows without knowing them in advance:
// the controls are read from each form's dump, and each kind gets the action a user
// takes on it. Used where a test must reach everything (stale handles, random use).
#pragma once

#include <random>
#include <string>
#include <vector>

#include "plugin_session.h"

namespace qm::test {

struct ControlInfo {
  std::string form;
  std::string name;
  std::string kind; // as the dump writes it: Button, Slider, MenuItem, ...
  int min = 0;      // sliders and spin edits
  int max = 0;
};

// The value of NAME=VALUE in a line of a form's dump, up to the next space, or "" when
// the line has none.
std::string Property(const std::string& line, const std::string& name);

// The visible forms, in creation order.
std::vector<std::string> VisibleForms(PluginSession& session);

// The controls of `form` that a user can act on (not labels, shapes, images, panels).
std::vector<ControlInfo> ActionableControls(PluginSession& session, const std::string& form);

// One user action on `control`, chosen with `random` where there is a choice (a
// slider position, a typed number, a list entry). The window may refuse it as it
// refuses a user; the command is returned with its answer, for a failure's story.
std::string UseControl(PluginSession& session, const ControlInfo& control, std::mt19937& random);

} // namespace qm::test
