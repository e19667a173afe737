// Animate From KFE Channels: the weight keys of the channel nulls, as edited in the
// host's keyframe editor, become recorded mesh animation.
#pragma once

#include "animation/animation_panel.h"

namespace qm::animation {

// Visits every whole frame from the earliest to the latest key of the set-up (within
// the frame field's range); where some channel null has a key the weights are read
// back and the frame is recorded. The blend does not redraw meanwhile.
void AnimateFromChannels(AnimationPanel& panel);

} // namespace qm::animation
