// Recording and Animate From KFE Channels through the stand-in host, each beside the
// blend alone, for blend_ratio.
#pragma once

namespace qm::bench {

// Prints "record ..." and "animate ..." lines (see blend_ratio.cpp), or one '#' line
// saying why they could not be measured.
void MeasureRecording();

} // namespace qm::bench
