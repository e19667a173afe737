// Recording the current frame, and the diagnostic key of one vertex.
#pragma once

#include "animation/animation_panel.h"

namespace qm::animation {

// The record button: runs the blend of the sliders as they stand, keys every vertex
// of the animated object at the current frame (a negative frame in the field becomes
// 0 first, with the weights read back there) and keys the non-zero weights on the
// channel nulls. Shows the key indicator.
void RecordFrame(AnimationPanel& panel);

// Keys vertex 1 of the selection at frames 0 and 10, half a unit apart in x. A
// selection without a vertex 1 has nothing to key.
void KeyTestVertex();

} // namespace qm::animation
