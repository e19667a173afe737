// Finding a top-level object by its exact name and capturing it into a channel, the
// way a user would: select it in the host, then capture the selection.
#pragma once

#include <string>

#include "morph/morph_panel.h"
#include "scene/scene_panel.h"

namespace qm::scene {

// searchobj: captures the first top-level object named exactly `name` into the
// channel (with the capture's own rules: a target of another vertex count is left
// out without a word), or offers a substitute for it. "Unselected" (an empty
// channel) does nothing. Returns the capture's refusal, if any.
morph::Refusal FindAndCapture(ScenePanel& panel, int channel, const std::string& name);

} // namespace qm::scene
