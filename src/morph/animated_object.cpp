#include "morph/animated_object.h"

#include <limits>
#include <string>

#include "morph/channel_set.h"
#include "morph/host_objects.h"
#include "morph/object_name.h"
#include "shell/host_api.h"

namespace qm::morph {
namespace {

// The channel that holds `object`, or -1.
int CapturingChannel(const MorphPanel& panel, tsxSOBJ* object) {
  for (int k = 0; k < kChannelCount; ++k) {
    if (panel.IsCaptured(k) && channelobj[static_cast<std::size_t>(k)] == object) return k;
  }
  return -1;
}

// Vertex keys go only into an object with an animation script, and an object that the
// user picks may have none. One with keys has a script already: it is left alone, so
// that none of its keys can be lost.
void GiveAnimationScript(tsxSOBJ* object) {
  constexpr float kAfterEveryKey = std::numeric_limits<float>::max();
  for (const int kind : {kTsxFrameVertexKey, kTsxFrameNullKey}) {
    if (tsxSobjGetPrevTime(object, kind, kAfterEveryKey) >= 0.0f) return;
  }
  tsxSobjCreateScript(object);
}

} // namespace

void CreateAnimatedObject(MorphPanel& panel) {
  panel.Flags().animbound = true;
  tsxGNODE* copy = nullptr;
  tsxGNodeCopy(channelobj[0], &copy);
  if (!copy) throw Exception("The host made no copy of the original for the animated object");
  animobj = copy;
  tsxSceneAddObject(animobj, 1);
  panel.ShowAnimatedName(GetName(animobj));
  tsxVec3f origin = panel.Flags().originlocation;
  tsxGNodeSetLocation(animobj, &origin);
  tsxSobjCreateScript(animobj);
  tsxSceneDraw();
}

Refusal CreateAnimatedObjectFromOriginal(MorphPanel& panel) {
  if (!panel.IsCaptured(0) || !channelobj[0])
    return "Capture an original first: the animated object is made as a copy of it.";
  CreateAnimatedObject(panel);
  return std::nullopt;
}

Refusal SelectAnimatedObject(MorphPanel& panel) {
  tsxSOBJ* selection = tsxGetCurrentSelection();
  if (!selection) return "Select the object to animate in the scene first.";
  const std::string name = GetName(selection);
  const std::string quoted = std::string(1, '"') + name + '"';
  const int channel = CapturingChannel(panel, selection);
  if (channel >= 0) {
    const std::string role =
        channel == 0 ? std::string("the original") : "target " + std::to_string(channel);
    return quoted + " is captured as " + role +
           ". The blend would overwrite it, so it cannot be the animated object.";
  }
  const int count = VertexCount(selection);
  if (count < originalvxcount) {
    return quoted + " has " + std::to_string(count) +
           " vertices; the animated object needs at least as many as the original, " +
           std::to_string(originalvxcount) + ".";
  }
  animobj = selection;
  panel.ShowAnimatedName(name);
  panel.Flags().animbound = true;
  GiveAnimationScript(animobj);
  return std::nullopt;
}

} // namespace qm::morph
