// The two bitmaps that the module carries as resources 1 and 2, drawn by our own
// code: a cube with the letters t, S and X on its visible faces, and the plug-in's
// icon, a disc morphing into a square.
#pragma once

#include "widgets/picture.h"

namespace qm::tools {

inline constexpr int kModuleBitmapSize = 34; // both are 34 x 34 pixels

// Resource bitmap 1.
widgets::Picture TsxCubeBitmap();
// Resource bitmap 2.
widgets::Picture MorphIconBitmap();

} // namespace qm::tools
