// Choosing the face and the size a caption is drawn with, so that it stays whole in
// its box on a system that lacks the face the layout was made for.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qm::widgets {

// Whether two face names name the same face (the system ignores their case).
bool SameFace(const std::string& a, const std::string& b);

// The faces to try, in order, for a requested one: the face itself, then the
// system's dialog faces ("MS Shell Dlg 2", "MS Shell Dlg", then `messageFace`, the
// face the system shows its message boxes in). No face twice, none empty.
std::vector<std::string> FaceCandidates(const std::string& requested,
                                        const std::string& messageFace);

// The smallest character height, in pixels, that a caption asked for at `height`
// is shrunk to: three quarters of it, rounded up, and never below 6 pixels (nor
// above `height`), so that a shrunk caption stays legible.
int SmallestLegibleHeight(int height);

// The largest character height from `height` down to SmallestLegibleHeight(height)
// at which `fits` holds; the smallest one when none does (the least clipped).
int FittingHeight(int height, const std::function<bool(int height)>& fits);

} // namespace qm::widgets
