// The fonts the native windows draw with. A layout made for one face and size must
// not clip its captions where the system lacks that face: the face falls back to the
// system's dialog faces, and a caption that still does not fit its box is drawn a
// little smaller (widgets/text_fit.h).
#pragma once

#include <windows.h>

#include <string>

#include "widgets/text_font.h"

namespace qm::widgets::win32 {

// The font at its asked size, in the first face of FaceCandidates the system has
// (the system's nearest when it has none of them).
HFONT FontFor(const TextFont& font);

// The font that `text` is drawn with into a box of `width` x `height` by DrawText
// with `format` (DT_SINGLELINE: one line, only the width counts; DT_WORDBREAK:
// wrapped lines, which must also fit the height): FontFor(font), or the largest
// smaller size at which the text fits.
HFONT FittedFont(const TextFont& font, const std::string& text, int width, int height, UINT format);

} // namespace qm::widgets::win32
