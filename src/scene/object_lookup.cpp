/*
 * A stored name is looked up at the scene's top level: a match is selected and captured, a miss
 * opens the substitute dialog.
 */
#include "scene/object_lookup.h"

#include "animation/channel_nulls.h"
#include "morph/channel_count.h"
#include "scene/scene_walk.h"
#include "shell/host_api.h"

namespace qm::scene {

morph::Refusal FindAndCapture(ScenePanel& panel, int channel, const std::string& name) {
  // The stored name of an empty channel: nothing to find, no dialog.
  if (name == kUnselected) return std::nullopt;
  if (tsxSOBJ* found = FindTopLevel(name)) {
    // The object is selected even for a channel outside the range, which then gets no capture.
    tsxSelectSobj(found, 0, 1);
    // The capture reads the selection just made.
    if (channel >= 0 && channel < morph::kChannelCount)
      return animation::CaptureIntoChannel(panel, channel).refusal;
    return std::nullopt;
  }
  panel.OfferSubstitute(channel, name);
  return std::nullopt;
}

} // namespace qm::scene
