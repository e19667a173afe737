// The channel nulls: built with a new morph information object and named after the
// channels' captions, which is how a stored set-up remembers the object of each
// channel.
#pragma once

#include <string>

#include "morph/capture.h"
#include "morph/morph_panel.h"

namespace qm::animation {

// "Ch" + channel + "-" + caption: Ch0-Unselected, Ch12-Smile.
std::string ChannelNullName(int channel, const std::string& caption);

// createnulls: builds a new morph information object in the scene, a group
// "QM-Morph" of twenty tiny cubes with scripts, the channel nulls, in channel order.
// Sets morphinfo and nullobj; the names come from a following NameChannelNulls.
void CreateChannelNulls();

// namenulls: names all twenty channel nulls after the panel's captions as they stand.
// Does nothing for a channel without a null: empty handles never reach the host.
void NameChannelNulls(const morph::MorphPanel& panel);

// A select button's press: captures the selection into the channel and, unless a
// stored set-up is being loaded (its nulls are being read), renames the nulls after
// the new caption.
morph::CaptureResult CaptureIntoChannel(morph::MorphPanel& panel, int channel);

} // namespace qm::animation
