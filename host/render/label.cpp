/*
 * Draws and measures text with stb_easy_font, scaling its pixel coordinates by a whole factor.
 * Both paths first replace unprintable characters, so the width measured is the width drawn.
 */
#include "render/label.h"

#include <stb_easy_font.h>

#include <cstring>
#include <vector>

namespace qm::render {

namespace {

std::string Printable(const std::string& text) {
  std::string printable = text;
  for (char& c : printable) {
    // A byte of 128 or more is negative where char is signed and falls under c < 32; either way it
    // becomes '?'.
    if (c < 32 || c > 126) c = '?';
  }
  return printable;
}

} // namespace

int LabelWidth(const std::string& text, int scale) {
  std::string printable = Printable(text);
  return stb_easy_font_width(printable.data()) * scale;
}

int LabelHeight(int scale) { return 12 * scale; }

void DrawLabel(Image& image, int x, int y, const std::string& text, int scale, const Rgb& colour) {
  std::string printable = Printable(text);
  // 4 vertices of 16 bytes per quad; a character takes at most about 30 quads.
  std::vector<char> buffer(printable.size() * 30 * 64 + 64);
  unsigned char ink[4] = {colour[0], colour[1], colour[2], 255};
  const int quads = stb_easy_font_print(0, 0, printable.data(), ink, buffer.data(),
                                        static_cast<int>(buffer.size()));
  for (int q = 0; q < quads; ++q) {
    // Each vertex starts with x, y, z as floats; corners 0 and 2 span the quad.
    float corner0[2];
    float corner2[2];
    std::memcpy(corner0, buffer.data() + q * 64, sizeof corner0);
    std::memcpy(corner2, buffer.data() + q * 64 + 32, sizeof corner2);
    // Each quad's corners are truncated before scaling, so a quad from 1 to 3 at scale 2 fills
    // pixels 2 to 5 as a solid box.
    for (int py = static_cast<int>(corner0[1]) * scale; py < static_cast<int>(corner2[1]) * scale;
         ++py) {
      for (int px = static_cast<int>(corner0[0]) * scale; px < static_cast<int>(corner2[0]) * scale;
           ++px) {
        if (image.Inside(x + px, y + py)) image.At(x + px, y + py) = colour;
      }
    }
  }
}

} // namespace qm::render
