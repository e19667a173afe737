#include "scene/setup_loading.h"

#include <cstddef>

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
  panel.EnableSelectButtons();
  morphinfo = tsxGetCurrentSelection();
  // An empty selection has no children to ask for; it is as invalid as a childless one.
  tsxSOBJ* null = morphinfo ? tsxGNodeGetFirstChild(morphinfo) : nullptr;
  for (int k = 0; k < morph::kChannelCount; ++k) {
    if (k > 0) null = tsxGNodeGetNext(null);
    if (!IsChannelNull(null)) {
      messages.push_back(kInvalidSetUp);
      return messages;
    }
    tsxSelectSobj(null, 0, 1);
    nullobj[static_cast<std::size_t>(k)] = null;
    // The channel's handle is in place before anything is captured into it.
    if (morph::Refusal refusal = FindAndCapture(panel, k, StoredObjectName(k, GetName(null))))
      messages.push_back(*refusal);
  }
  panel.ShowSetUp(GetName(morphinfo));
  return messages;
}

} // namespace qm::scene
