/*
 * Builds an 8-bit BMP file in memory from a picture in two passes: first it collects a palette of
 * distinct colours in first-seen order and one palette index per pixel, then it writes the file
 * header, the info header, all 256 palette entries and the index rows.
 */
#include "bmp_file.h"

#include <algorithm>

#include "platform/exception.h"

namespace qm::tools {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteEntries = 256;

// Writes the low 16 bits in little-endian order, as BMP headers store them.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Alpha is left out, so colours that differ only in alpha share one palette entry.
bool SameColour(widgets::Rgba a, widgets::Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

} // namespace

std::vector<std::uint8_t> EightBitBmp(const widgets::Picture& picture) {
  if (picture.Empty()) throw Exception("a bitmap needs at least one pixel");
  std::vector<widgets::Rgba> palette;
  std::vector<std::uint8_t> indices;
  for (const widgets::Rgba pixel : picture.Pixels()) {
    auto entry = std::find_if(palette.begin(), palette.end(),
                              [&](widgets::Rgba colour) { return SameColour(colour, pixel); });
    if (entry == palette.end()) {
      // Throws only when a 257th distinct colour turns up.
      if (palette.size() == kPaletteEntries) throw Exception("more than 256 colours");
      entry = palette.insert(palette.end(), pixel);
    }
    indices.push_back(static_cast<std::uint8_t>(entry - palette.begin()));
  }

  const auto width = static_cast<std::uint32_t>(picture.Width());
  const auto height = static_cast<std::uint32_t>(picture.Height());
  // Each row is rounded up to a multiple of four bytes: a width of 5 gives a stride of 8, with 3
  // zero bytes of padding.
  const std::uint32_t stride = (width + 3) / 4 * 4;
  // The pixel data starts at 14 + 40 + 4 * 256 = 1078 bytes.
  const std::uint32_t pixelsAt = kFileHeaderSize + kInfoHeaderSize + 4 * kPaletteEntries;
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, pixelsAt + stride * height);
  Put32(out, 0);
  Put32(out, pixelsAt);
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, height); // positive: bottom-up
  Put16(out, 1);      // planes
  Put16(out, 8);      // bits per pixel
  Put32(out, 0);      // BI_RGB, uncompressed
  Put32(out, stride * height);
  Put32(out, 2835); // 72 dots per inch, in dots per metre
  Put32(out, 2835);
  Put32(out, kPaletteEntries);
  Put32(out, 0); // all colours important
  for (std::uint32_t i = 0; i < kPaletteEntries; ++i) {
    const widgets::Rgba colour = i < palette.size() ? palette[i] : widgets::Rgba{};
    out.insert(out.end(), {colour.b, colour.g, colour.r, 0});
  }
  // Writes the picture's last row first, since a positive height means bottom-up; the `row-- > 0`
  // test stops at row 0 without wrapping the unsigned counter.
  for (std::uint32_t row = height; row-- > 0;) {
    const auto first = indices.begin() + static_cast<std::ptrdiff_t>(row * width);
    out.insert(out.end(), first, first + width);
    out.insert(out.end(), stride - width, 0);
  }
  return out;
}

} // namespace qm::tools
