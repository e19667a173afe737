// Text on a picture: a line of ASCII in a small segment font (stb_easy_font),
// enlarged by a whole factor so that it reads on a contact sheet.
#pragma once

#include "render/image.h"

#include <string>

namespace qm::render {

// The width and height in pixels that DrawLabel takes for `text`.
int LabelWidth(const std::string& text, int scale);
int LabelHeight(int scale);

// Draws `text` with its top left corner at (x, y), each font pixel `scale` pixels
// square; characters outside printable ASCII show as '?'. Pixels outside the
// image are left out.
void DrawLabel(Image& image, int x, int y, const std::string& text, int scale, const Rgb& colour);

} // namespace qm::render
