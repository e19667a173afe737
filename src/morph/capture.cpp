/*
 * Captures the host's current selection into a channel after two checks: a target's vertex count
 * must match the original's, and the bound animated object is refused with a message.
 */
#include "morph/capture.h"

#include <string>

#include "morph/channel_set.h"
#include "morph/host_objects.h"
#include "morph/object_name.h"
#include "shell/host_api.h"

namespace qm::morph {
namespace {

Refusal RefuseAnimatedObject(const MorphPanel& panel, tsxSOBJ* selection) {
  if (!panel.Flags().animbound || !selection || selection != animobj) return std::nullopt;
  // Built step by step: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
  std::string message = "\"";
  message += GetName(selection);
  message += "\" is the animated object, which the blend writes, so it cannot be captured "
             "as the original or a target.";
  return message;
}

} // namespace

CaptureResult CaptureSelection(MorphPanel& panel, int channel) {
  tsxSOBJ* selection = tsxGetCurrentSelection();
  // A target that does not match returns defaults, not captured and no refusal, so it is left out
  // without a word.
  if (channel != 0 && VertexCount(selection) != originalvxcount) return {};
  if (Refusal refusal = RefuseAnimatedObject(panel, selection)) return {false, refusal};
  channelobj[static_cast<std::size_t>(channel)] = selection;
  panel.ShowCaptured(channel, GetName(selection));
  if (channel == 0) {
    // Only the original sets the count that later targets must match.
    originalvxcount = VertexCount(selection);
    panel.EnableSelectButtons();
  }
  return {true, std::nullopt};
}

} // namespace qm::morph
