// The weights at the current frame: keyed on the channel nulls, removed again, and
// read back into the sliders whenever the frame changes.
//
// A weight exists only at the frames where its channel null has a key: a channel
// without a key at a frame has the weight 0 there (the original its minimum 1),
// whatever the host would interpolate between keys, and a weight of 0 is never keyed.
#pragma once

#include <cstdint>

#include "animation/animation_panel.h"
#include "shell/tsx_types.h"

namespace qm::animation {

// True once New Morph or a load has given the panel a morph information object to
// key on. Before that, keying, removing, reading back and navigating do nothing, so
// that no empty handle reaches the host.
bool HasSetUp();

// A frame as the host takes times.
float HostTime(std::int32_t frame);
// True when the channel null has a null key exactly at `frame`.
bool NullKeyedAt(tsxSOBJ* null, std::int32_t frame);

// setnullframe: keys every non-zero weight at the current frame as the location
// (0, 0, weight) of its channel null. A weight of 0 (the original's minimum 1) is not
// keyed: its channel's key at the frame, if any, is removed, so that the frame reads
// back exactly the weights keyed now.
void KeyWeights(AnimationPanel& panel);
// Unsetnullframe: removes the null keys of all twenty channels at the current frame.
void RemoveWeightKeys(AnimationPanel& panel);
// The unset button: hides the key indicator and removes the vertex keys of the
// animated object and the null keys at the current frame.
void UnsetFrame(AnimationPanel& panel);
// getposfromobj: sets the twenty sliders to the weights keyed at the current frame (0
// without a key, which the original's slider shows as 1) without running a blend, and
// shows the key indicator when some channel null has a key there.
void ReadBackWeights(AnimationPanel& panel);
// A change of the frame field: shows the time code and reads the weights back.
void ShowFrame(AnimationPanel& panel);

} // namespace qm::animation
