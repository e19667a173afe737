#include "animation/channel_nulls.h"

#include <array>

#include "animation/morph_info.h"
#include "morph/object_name.h"
#include "platform/exception.h"
#include "shell/host_api.h"

namespace qm::animation {
namespace {

// The channel nulls are cubes too small to see: made at 1e-6 and scaled by 1e-6.
constexpr float kNullSize = 1e-6f;

} // namespace

void CreateChannelNulls() {
  // The seed cube starts the group and leaves it again once the nulls are in.
  tsxSOBJ* group = tsxCreateCube(1, kNullSize, kNullSize, kNullSize);
  std::array<tsxSOBJ*, morph::kChannelCount> nulls{};
  for (tsxSOBJ*& null : nulls) {
    null = tsxCreateCube(1, kNullSize, kNullSize, kNullSize);
    tsxGNodeScaleUniform(null, kNullSize, 0);
    tsxSobjCreateScript(null);
    tsxSelectSobj(group, 0, 1);
    group = tsxGroupAtCurrobj(null);
  }
  // A host that failed to build the group leaves the set-up as it was.
  if (!group) throw Exception("The host could not build the morph information object");
  morphinfo = group;
  nullobj = nulls;
  tsxSceneAddObject(morphinfo, 1);
  SetName(morphinfo, "QM-Morph");
  tsxSobjDelete(tsxGNodeGetFirstChild(morphinfo));
}

std::string ChannelNullName(int channel, const std::string& caption) {
  return "Ch" + std::to_string(channel) + "-" + caption;
}

void NameChannelNulls(const morph::MorphPanel& panel) {
  for (int k = 0; k < morph::kChannelCount; ++k) {
    tsxSOBJ* null = nullobj[static_cast<std::size_t>(k)];
    if (null) SetName(null, ChannelNullName(k, panel.Caption(k)));
  }
}

morph::CaptureResult CaptureIntoChannel(morph::MorphPanel& panel, int channel) {
  morph::CaptureResult result = morph::CaptureSelection(panel, channel);
  if (result.captured && !panel.Flags().loadingsetup) NameChannelNulls(panel);
  return result;
}

} // namespace qm::animation
