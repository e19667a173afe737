#include "animation/channel_keys.h"

#include <array>
#include <cstddef>

#include "animation/morph_info.h"
#include "animation/time_code.h"
#include "animation/whole_number.h"
#include "morph/channel_set.h"
#include "platform/scoped_flag.h"
#include "shell/host_api.h"

namespace qm::animation {

bool HasSetUp() { return morphinfo != nullptr; }

float HostTime(std::int32_t frame) { return static_cast<float>(frame); }

bool NullKeyedAt(tsxSOBJ* null, std::int32_t frame) {
  // The latest key before the next frame lies at the frame itself.
  const float next = static_cast<float>(static_cast<double>(frame) + 1.0);
  return KeyLiesAt(tsxSobjGetPrevTime(null, kTsxFrameNullKey, next), frame);
}

void KeyWeights(AnimationPanel& panel) {
  if (!HasSetUp()) return;
  tsxAnimSetActiveTime(HostTime(panel.CurrentFrame()));
  tsxVec3f location{0.0f, 0.0f, 0.0f};
  for (std::size_t k = 0; k < nullobj.size(); ++k) {
    const int weight = panel.SliderValue(static_cast<int>(k));
    if (!nullobj[k]) continue;
    if (weight == 0 || (k == 0 && weight == 1)) {
      // No key already means this weight; an older key left here would make the
      // read-back and Animate From KFE Channels show a weight that this recording
      // did not blend.
      tsxSobjUnsetFrame(nullobj[k], kTsxFrameNullKey);
      continue;
    }
    location.z = static_cast<float>(weight);
    tsxGNodeSetLocation(nullobj[k], &location);
    tsxSobjSetFrame(nullobj[k], kTsxFrameNullKey);
  }
}

void RemoveWeightKeys(AnimationPanel& panel) {
  if (!HasSetUp()) return;
  tsxAnimSetActiveTime(HostTime(panel.CurrentFrame()));
  for (tsxSOBJ* null : nullobj) {
    if (null) tsxSobjUnsetFrame(null, kTsxFrameNullKey);
  }
}

void UnsetFrame(AnimationPanel& panel) {
  if (!HasSetUp()) return;
  panel.ShowKeyIndicator(false);
  tsxAnimSetActiveTime(HostTime(panel.CurrentFrame()));
  // Without an animated object of this panel there are no vertex keys to remove.
  if (panel.Flags().animbound && animobj) tsxSobjUnsetFrame(animobj, kTsxFrameVertexKey);
  RemoveWeightKeys(panel);
}

void ReadBackWeights(AnimationPanel& panel) {
  if (!HasSetUp()) return;
  const ScopedFlag readingBack(panel.Flags().readingback);
  panel.ShowKeyIndicator(false);
  bool found = false;
  tsxSOBJ* saved = tsxGetCurrentSelection();
  tsxMNodeSetInvisible(morphinfo);
  tsxSelectSobj(morphinfo, 0, 1);
  tsxAnimSetActiveTime(HostTime(panel.CurrentFrame()));
  for (std::size_t k = 0; k < nullobj.size(); ++k) {
    tsxSOBJ* null = nullobj[k];
    float weight = 0.0f;
    if (null) {
      tsxVec3f location{0.0f, 0.0f, 0.0f};
      tsxGNodeGetLocation(null, &location);
      // Between keys the host interpolates; a weight exists only at a key.
      if (NullKeyedAt(null, panel.CurrentFrame())) {
        found = true;
        weight = location.z;
      }
    }
    panel.SetSliderValue(static_cast<int>(k), WholeNumberSaturated(weight));
  }
  if (found) panel.ShowKeyIndicator(true);
  // With nothing selected before, the group stays selected: an empty handle never
  // reaches the host.
  if (saved) tsxSelectSobj(saved, 0, 1);
  if (!panel.Flags().animatingchannels) tsxAnimSetActiveTime(HostTime(panel.CurrentFrame()));
}

void ShowFrame(AnimationPanel& panel) {
  const float rate = tsxAnimGetBaseFramerate();
  panel.ShowTimeCode(TimeCode(panel.CurrentFrame(), rate));
  ReadBackWeights(panel);
}

} // namespace qm::animation
