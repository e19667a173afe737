#include "scene/target_visibility.h"

#include <cstddef>

#include "morph/channel_set.h"
#include "shell/host_api.h"

namespace qm::scene {

void SetTargetsHidden(const morph::MorphPanel& panel, bool hide) {
  for (int k = 0; k < morph::kChannelCount; ++k) {
    tsxSOBJ* object = channelobj[static_cast<std::size_t>(k)];
    // An empty handle (an empty selection captured) never reaches the host.
    if (!panel.IsCaptured(k) || !object) continue;
    hide ? tsxMNodeSetInvisible(object) : tsxMNodeSetVisible(object);
  }
  tsxSceneDraw();
}

} // namespace qm::scene
