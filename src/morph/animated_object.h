// The animated object: the scene object that the blend writes and that recording
// keys. Either a copy of the original or an object that the user picks.
#pragma once

#include "morph/morph_panel.h"

namespace qm::morph {

// Makes a copy of the original at the panel's origin location, adds it to the scene
// with a script for vertex keys, binds it and shows its name. Raises an error when
// the host makes no copy.
void CreateAnimatedObject(MorphPanel& panel);

// Create Animated Object: as above, refused while no original is captured.
Refusal CreateAnimatedObjectFromOriginal(MorphPanel& panel);

// Select Animated Object: binds the host's current selection as the animated object.
// Refused for an empty selection, for an object captured in a channel (the blend
// would overwrite what it reads) and for one with fewer vertices than the original.
Refusal SelectAnimatedObject(MorphPanel& panel);

} // namespace qm::morph
