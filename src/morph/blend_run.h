// One run of the blend over the panel's weights, as Update and Auto Update start it.
#pragma once

#include "morph/morph_panel.h"

namespace qm::morph {

// Fetches the host's arrays once, lets the kernel write the animated object in place
// and asks the host to redraw it (not while the channels are being walked). Creates
// the animated object on the first run or when the bound one has left the scene.
// Shows nothing and raises nothing: an error ends the run where it stands.
void RunBlend(MorphPanel& panel);

} // namespace qm::morph
