// Recording the current frame, and the diagnostic key of one vertex.
#pragma once

#include "animation/animation_panel.h"

namespace qm::animation {

// The record button: a negative frame in the field becomes 0 first, with the weights
// read back there; then the key indicator shows, the blend runs with the sliders as
// they stand, every vertex of the animated object is keyed at the frame and the
// weights are keyed on the channel nulls.
void RecordFrame(AnimationPanel& panel);

// Keys vertex 1 of the selection at frames 0 and 10, half a unit apart in x. A
// selection without a vertex 1 has nothing to key.
void KeyTestVertex();

} // namespace qm::animation
