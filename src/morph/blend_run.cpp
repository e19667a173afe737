// One run of the blend: fetch the host's arrays once, let the kernel write the
// animated object in place, ask the host to redraw it.
#include "morph/blend_run.h"

#include <cstddef>

#include "morph/animated_object.h"
#include "morph/blend_kernel.h"
#include "morph/channel_set.h"
#include "morph/host_objects.h"
#include "shell/host_api.h"

namespace qm::morph {
namespace {

// Every array is checked before the kernel sees it: an object that has left the
// scene is not asked for its vertices, an animated object shorter than the original
// is not written, and a target whose vertex count no longer matches the original's
// (the original was captured again with another mesh) takes no part.
void BlendOnce(MorphPanel& panel) {
  // Nothing to blend until an original is captured on this panel.
  tsxSOBJ* original = channelobj[0];
  if (!panel.IsCaptured(0) || !original) return;

  if (!InScene(original)) return;
  const int count = tsxPolyhGetNbrVxs(original);

  // An animated object deleted in the host is made anew rather than written.
  if (!panel.Flags().animbound || !InScene(animobj)) CreateAnimatedObject(panel);

  BlendInput input;
  input.vertexCount = count;
  input.original = tsxPolyhGetVxArray(original);
  tsxVec3f* animated = tsxPolyhGetVxArray(animobj);
  if (!input.original || !animated || VertexCount(animobj) < count) return;

  for (int k = 0; k < kChannelCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    input.sliders[slot] = panel.SliderValue(k);
    input.delta[slot] = panel.DeltaMode(k);
    if (k == 0 || !panel.IsCaptured(k)) continue;
    tsxSOBJ* target = channelobj[slot];
    // The blend must never write into what it reads.
    if (target == animobj) return;
    if (InScene(target) && VertexCount(target) == count) {
      input.targets[slot] = tsxPolyhGetVxArray(target);
    }
  }
  if (original == animobj) return;
  input.deltaTolerance = panel.Flags().deltatolerance;

  BlendVertices(input, animated);
  if (!panel.Flags().animatingchannels) tsxGNodeDraw(animobj);
}

} // namespace

void RunBlend(MorphPanel& panel) {
  try {
    BlendOnce(panel);
  } catch (...) {
  }
}

} // namespace qm::morph
