// The transport: to the first or last key of the set-up, to the previous or next
// null key, and the host's playback. Each move sets the frame field, whose change
// shows the time code and reads the weights back; setting the frame it already shows
// runs nothing.
#pragma once

#include "animation/animation_panel.h"

namespace qm::animation {

void GoToFirstKey(AnimationPanel& panel);
void GoToLastKey(AnimationPanel& panel);
void GoToPreviousKey(AnimationPanel& panel);
void GoToNextKey(AnimationPanel& panel);
// The plug-in does not follow the playback: frame, time code and sliders stay.
void Play();

} // namespace qm::animation
