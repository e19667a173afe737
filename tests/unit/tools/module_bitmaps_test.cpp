#include "bmp_file.h"
#include "module_bitmaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/exception.h"

namespace qm::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t U32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}
std::uint16_t U16(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// The files that the Windows builds compile in are exactly what our code draws, so
// a change to the drawing cannot be forgotten in the module.
TEST(ModuleBitmaps, CommittedFilesAreTheGeneratorsOutput) {
  EXPECT_EQ(ReadFile(QM_BITMAPS_DIR "/tsx.bmp"), EightBitBmp(TsxCubeBitmap()))
      << "run make_module_bitmaps assets/bitmaps (docs/building.md)";
  EXPECT_EQ(ReadFile(QM_BITMAPS_DIR "/qm.bmp"), EightBitBmp(MorphIconBitmap()))
      << "run make_module_bitmaps assets/bitmaps (docs/building.md)";
}

TEST(ModuleBitmaps, AreOpaqueAndSmallEnoughForOnePalette) {
  for (const widgets::Picture& picture : {TsxCubeBitmap(), MorphIconBitmap()}) {
    EXPECT_EQ(picture.Width(), kModuleBitmapSize);
    EXPECT_EQ(picture.Height(), kModuleBitmapSize);
    std::set<std::uint32_t> colours;
    for (const widgets::Rgba pixel : picture.Pixels()) {
      EXPECT_EQ(pixel.a, 255);
      colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
    // A picture of the cube and its letters needs more than background and one face.
    EXPECT_GE(colours.size(), 4u);
    EXPECT_LE(colours.size(), 256u);
  }
}

TEST(EightBitBmp, HeaderPaletteAndBottomUpPaddedRows) {
  // 3 x 2: the top row red, red, blue; the bottom row blue, green, red.
  widgets::Picture picture(3, 2);
  const widgets::Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
  picture.SetPixel(0, 0, red);
  picture.SetPixel(1, 0, red);
  picture.SetPixel(2, 0, blue);
  picture.SetPixel(0, 1, blue);
  picture.SetPixel(1, 1, green);
  picture.SetPixel(2, 1, red);
  const Bytes bmp = EightBitBmp(picture);

  const std::uint32_t pixelsAt = 14 + 40 + 256 * 4;
  ASSERT_EQ(bmp.size(), pixelsAt + 2 * 4u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(U32(bmp, 2), bmp.size());
  EXPECT_EQ(U32(bmp, 10), pixelsAt);
  EXPECT_EQ(U32(bmp, 14), 40u);
  EXPECT_EQ(U32(bmp, 18), 3u);
  EXPECT_EQ(U32(bmp, 22), 2u);
  EXPECT_EQ(U16(bmp, 26), 1);
  EXPECT_EQ(U16(bmp, 28), 8);
  EXPECT_EQ(U32(bmp, 30), 0u);
  EXPECT_EQ(U32(bmp, 46), 256u);
  // Palette entries are blue, green, red, 0 in order of first appearance.
  EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 66),
            (Bytes{0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0}));
  EXPECT_EQ(Bytes(bmp.begin() + 66, bmp.begin() + 70), (Bytes{0, 0, 0, 0}));
  // The bottom row first, each row padded to four bytes.
  EXPECT_EQ(Bytes(bmp.begin() + pixelsAt, bmp.end()), (Bytes{1, 2, 0, 0, 0, 0, 1, 0}));
}

TEST(EightBitBmp, RefusesWhatOnePaletteCannotHold) {
  widgets::Picture many(257, 1);
  for (int x = 0; x < 257; ++x) {
    many.SetPixel(x, 0, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x / 256), 0, 255});
  }
  EXPECT_THROW(EightBitBmp(many), Exception);
  EXPECT_THROW(EightBitBmp(widgets::Picture()), Exception);
}

} // namespace
} // namespace qm::tools
