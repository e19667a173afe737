#include "animation/navigation.h"

#include <optional>

#include "animation/channel_keys.h"
#include "animation/morph_info.h"
#include "animation/whole_number.h"
#include "shell/host_api.h"

namespace qm::animation {
namespace {

// The key times that the host reports are used as they come; the field clamps them
// into 0..99999. A time that is not a number moves nothing.
void GoTo(AnimationPanel& panel, std::optional<std::int32_t> frame) {
  if (frame) panel.SetCurrentFrame(*frame);
}

// -1 is the host's answer for "no key before (after) that time".
void GoToKey(AnimationPanel& panel, float time) {
  const auto frame = WholeNumber(time);
  if (frame != -1) GoTo(panel, frame);
}

enum class End { First, Last };

void GoToEnd(AnimationPanel& panel, End end) {
  if (!HasSetUp()) return;
  float first = 0.0f;
  float last = 0.0f;
  tsxSobjTreeGetMinMaxTime(morphinfo, &first, &last);
  GoTo(panel, WholeNumber(end == End::First ? first : last));
}

} // namespace

void GoToFirstKey(AnimationPanel& panel) { GoToEnd(panel, End::First); }

void GoToLastKey(AnimationPanel& panel) { GoToEnd(panel, End::Last); }

void GoToPreviousKey(AnimationPanel& panel) {
  if (!HasSetUp()) return;
  GoToKey(panel,
          tsxSobjTreeGetPrevTime(morphinfo, kTsxFrameNullKey, HostTime(panel.CurrentFrame())));
}

void GoToNextKey(AnimationPanel& panel) {
  if (!HasSetUp()) return;
  GoToKey(panel,
          tsxSobjTreeGetNextTime(morphinfo, kTsxFrameNullKey, HostTime(panel.CurrentFrame())));
}

void Play() { tsxAnimPlay(); }

} // namespace qm::animation
