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
// the messages to show, in order: refusals of captures, and "Invalid Morph Information
// Object" when a child is missing or not a channel null (what was loaded so far stays
// loaded).
std::vector<std::string> LoadSetUp(ScenePanel& panel);

} // namespace qm::scene
