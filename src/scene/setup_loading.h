// Starting a set-up (New Morph) and loading a stored one.
#pragma once

#include <string>
#include <vector>

#include "scene/scene_panel.h"

namespace qm::scene {

// New Morph: a fresh morph information object for the channels as they stand, its
// nulls named after the captions; the original's select button becomes available.
// The user's selection comes back afterwards.
void NewMorph(ScenePanel& panel);

// Load: reads the stored set-up that is the host's current selection, its channel
// nulls in channel order, and captures each named object through the lookup. Returns
// the messages to show, in order: "Invalid Morph Information Object" alone when one of
// the first twenty children is missing or not a channel null (checked before anything
// changes, so a refused set-up changes nothing), otherwise the captures' refusals.
std::vector<std::string> LoadSetUp(ScenePanel& panel);

} // namespace qm::scene
