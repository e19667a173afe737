// Capturing the host's current selection into a channel: the original, which sets
// the vertex count, and the targets, which must match it.
#pragma once

#include "morph/morph_panel.h"

namespace qm::morph {

// Captures the selection into channel k (0 the original, 1 to 19 a target): stores
// the handle, shows the name on the select button and makes the slider available.
// The original also sets the vertex count that targets must match and makes every
// select button available. A target of another vertex count is left out without a
// word; the animated object is refused with a word, since the blend would overwrite
// what it reads. Returns true in `captured` when the channel took the selection.
struct CaptureResult {
  bool captured = false;
  Refusal refusal;
};
CaptureResult CaptureSelection(MorphPanel& panel, int channel);

} // namespace qm::morph
