// Hiding the captured objects together.
#pragma once

#include "morph/morph_panel.h"

namespace qm::scene {

// Hides (or shows) every captured object and redraws the scene.
void SetTargetsHidden(const morph::MorphPanel& panel, bool hide);

} // namespace qm::scene
