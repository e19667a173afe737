#include "animation/animate_from_channels.h"

#include <string>

#include "animation/channel_keys.h"
#include "animation/morph_info.h"
#include "animation/recording.h"
#include "animation/walk_range.h"
#include "animation/whole_number.h"
#include "platform/scoped_flag.h"
#include "shell/host_api.h"

namespace qm::animation {
namespace {

// True when some channel null has a key of kind 3 exactly at `frame`.
bool SomeChannelKeyedAt(std::int32_t frame) {
  const float next = static_cast<float>(static_cast<double>(frame) + 1.0);
  for (tsxSOBJ* null : nullobj) {
    if (!null) continue;
    if (KeyLiesAt(tsxSobjTreeGetPrevTime(null, kTsxFrameNullKey, next), frame)) return true;
  }
  return false;
}

} // namespace

void AnimateFromChannels(AnimationPanel& panel) {
  // Left set by an error, the flag would keep the blend from ever redrawing the
  // animated object again.
  const ScopedFlag walking(panel.Flags().animatingchannels);
  if (!HasSetUp()) return;
  float earliest = 0.0f;
  float latest = 0.0f;
  tsxSobjTreeGetMinMaxTime(morphinfo, &earliest, &latest);
  const auto range = WalkRange(earliest, latest, panel.FirstFrame(), panel.LastFrame());
  if (!range) return;
  for (std::int32_t frame = range->first;; ++frame) {
    // A change of the field reads the weights keyed at this frame back into the
    // sliders. A field that shows the frame already raises no change, and the sliders
    // would still hold whatever the user left in them: those would be recorded, and
    // keyed, as if they were the channels'.
    if (panel.FrameText() == std::to_string(frame)) {
      ShowFrame(panel);
    } else {
      panel.SetCurrentFrame(frame);
    }
    if (SomeChannelKeyedAt(panel.CurrentFrame())) RecordFrame(panel);
    if (frame == range->last) break;
  }
}

} // namespace qm::animation
