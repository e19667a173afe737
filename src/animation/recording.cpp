// Recording the current frame: the blend of the sliders as they stand becomes vertex
// keys of the animated object, and the non-zero weights become null keys, at the same
// frame.
#include "animation/recording.h"

#include "animation/channel_keys.h"
#include "animation/vertex_keys.h"
#include "morph/blend_run.h"
#include "morph/channel_set.h"
#include "morph/host_objects.h"
#include "shell/host_api.h"
#include "shell/plugin_host.h"

namespace qm::animation {
namespace {

// The animated object that this panel's blend writes, or null when the panel has none
// (no original captured yet) or it has left the scene: then there is nothing to key.
tsxSOBJ* RecordableAnimatedObject(const AnimationPanel& panel) {
  if (!panel.Flags().animbound || !animobj) return nullptr;
  return InScene(animobj) ? animobj : nullptr;
}

} // namespace

void RecordFrame(AnimationPanel& panel) {
  MaskFPUExceptions();
  // A negative frame typed into the field is recorded at frame 0, with the weights
  // read back there. It moves before the blend, so that the vertex keys blend the
  // same weights that the null keys hold.
  if (panel.CurrentFrame() < 0) panel.SetCurrentFrame(0);
  panel.ShowKeyIndicator(true);
  morph::RunBlend(panel);
  tsxSOBJ* animated = RecordableAnimatedObject(panel);
  tsxVec3f* vertices = animated ? tsxPolyhGetVxArray(animated) : nullptr;
  const int count = vertices ? tsxPolyhGetNbrVxs(animated) : 0;
  const float time = HostTime(panel.CurrentFrame());
  for (int k = 0; k < count; ++k)
    InsertVertexKey(animated, k, vertices[k], time);
  KeyWeights(panel);
  MaskFPUExceptions();
}

void KeyTestVertex() {
  tsxSOBJ* selection = tsxGetCurrentSelection();
  if (VertexCount(selection) < 2) return;
  tsxVec3f* vertices = tsxPolyhGetVxArray(selection);
  if (!vertices) return;
  tsxSobjCreateScript(selection);
  InsertVertexKey(selection, 1, vertices[1], 0.0f);
  vertices[1].x += 0.5f;
  InsertVertexKey(selection, 1, vertices[1], 10.0f);
  tsxSceneDraw();
}

} // namespace qm::animation
