#include "scene/setup_loading.h"

#include <array>
#include <cstddef>
#include <optional>

#include "animation/channel_nulls.h"
#include "animation/morph_info.h"
#include "morph/object_name.h"
#include "platform/scoped_flag.h"
#include "scene/channel_null_name.h"
#include "scene/object_lookup.h"
#include "shell/host_api.h"

namespace qm::scene {
namespace {

constexpr const char* kInvalidSetUp = "Invalid Morph Information Object";

bool IsChannelNull(tsxSOBJ* node) { return node && IsChannelNullType(tsxSobjGetType(node)); }

using ChannelNulls = std::array<tsxSOBJ*, morph::kChannelCount>;

// The group's first twenty children when every one of them is a channel null;
// nothing otherwise. An empty selection has no children to ask for: it is as invalid
// as a childless one.
std::optional<ChannelNulls> ReadChannelNulls(tsxSOBJ* group) {
  ChannelNulls nulls{};
  tsxSOBJ* null = group ? tsxGNodeGetFirstChild(group) : nullptr;
  for (std::size_t k = 0; k < nulls.size(); ++k) {
    if (k > 0) null = tsxGNodeGetNext(null);
    if (!IsChannelNull(null)) return std::nullopt;
    nulls[k] = null;
  }
  return nulls;
}

} // namespace

void NewMorph(ScenePanel& panel) {
  tsxSOBJ* selection = tsxGetCurrentSelection();
  animation::CreateChannelNulls();
  animation::NameChannelNulls(panel);
  panel.EnableSelectButton(0);
  panel.ShowSetUp(GetName(morphinfo));
  // Building the group selected its parts; the user's selection comes back.
  if (selection) tsxSelectSobj(selection, 0, 0);
}

std::vector<std::string> LoadSetUp(ScenePanel& panel) {
  std::vector<std::string> messages;
  // The captures below must not rename the nulls that are being read; cleared however
  // the load ends, so that an error cannot leave the captures unable to rename them
  // ever after.
  const ScopedFlag loading(panel.Flags().loadingsetup);
  tsxSOBJ* group = tsxGetCurrentSelection();
  // Checked whole before anything changes: a refused set-up must leave the one in use
  // intact, or keying afterwards would reach into a group that may hold the user's own
  // objects.
  const std::optional<ChannelNulls> nulls = ReadChannelNulls(group);
  if (!nulls) return {kInvalidSetUp};
  panel.EnableSelectButtons();
  morphinfo = group;
  // Every channel's handle is in place before anything is captured into it.
  nullobj = *nulls;
  for (int k = 0; k < morph::kChannelCount; ++k) {
    tsxSOBJ* null = nullobj[static_cast<std::size_t>(k)];
    tsxSelectSobj(null, 0, 1);
    if (morph::Refusal refusal = FindAndCapture(panel, k, StoredObjectName(k, GetName(null))))
      messages.push_back(*refusal);
  }
  panel.ShowSetUp(GetName(morphinfo));
  return messages;
}

} // namespace qm::scene
