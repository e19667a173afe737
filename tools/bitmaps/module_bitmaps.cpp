#include "module_bitmaps.h"

#include <array>
#include <string_view>

#include "ui/raster.h"

namespace qm::tools {
namespace {

using ui::Point;
using widgets::Picture;
using widgets::Rgba;

constexpr Rgba kBackground{192, 192, 192, 255}; // the classic face of a tool button
constexpr Rgba kLetter{255, 255, 255, 255};
constexpr Rgba kEdge{32, 32, 32, 255};

// A 5 x 5 letter, row by row from the top; '#' marks a cell of the letter.
using Glyph = std::array<std::string_view, 5>;
constexpr Glyph kGlyphT{".#...", "####.", ".#...", ".#..#", "..##."};
constexpr Glyph kGlyphS{".####", "#....", ".###.", "....#", "####."};
constexpr Glyph kGlyphX{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};

// A face of the cube as a parallelogram: a corner and the two edges from it, the
// first along a glyph's rows, the second down its columns.
struct Face {
  Point corner;
  Point across;
  Point down;
};

Point At(const Face& face, double u, double v) {
  return {face.corner.x + u * face.across.x + v * face.down.x,
          face.corner.y + u * face.across.y + v * face.down.y};
}

void FillQuad(Picture& picture, Point a, Point b, Point c, Point d, Rgba color) {
  ui::FillTriangle(picture, a, b, c, color);
  ui::FillTriangle(picture, a, c, d, color);
}

void FillFace(Picture& picture, const Face& face, Rgba color) {
  FillQuad(picture, At(face, 0, 0), At(face, 1, 0), At(face, 1, 1), At(face, 0, 1), color);
}

// The glyph inside the face, with a narrow margin around it.
void DrawGlyph(Picture& picture, const Face& face, const Glyph& glyph) {
  constexpr double kMargin = 0.15;
  constexpr double kCell = (1.0 - 2 * kMargin) / 5;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      if (glyph[row][column] != '#') continue;
      const double u = kMargin + column * kCell;
      const double v = kMargin + row * kCell;
      FillQuad(picture, At(face, u, v), At(face, u + kCell, v), At(face, u + kCell, v + kCell),
               At(face, u, v + kCell), kLetter);
    }
  }
}

Picture Filled(Rgba color) {
  Picture picture(kModuleBitmapSize, kModuleBitmapSize);
  ui::FillRect(picture, 0, 0, kModuleBitmapSize, kModuleBitmapSize, color);
  return picture;
}

} // namespace

Picture TsxCubeBitmap() {
  Picture picture = Filled(kBackground);
  // Corners of the cube seen from above: left, back, right and front of the top
  // face, and the two lower corners below left, front and right.
  const Point left{3, 9}, back{17, 2}, right{31, 9}, front{17, 16};
  const Point lowLeft{3, 25}, lowFront{17, 32}, lowRight{31, 25};
  // The outline first, one pixel larger on every side, then the faces over it.
  FillQuad(picture, {left.x - 1, left.y}, {back.x, back.y - 1}, {right.x + 1, right.y},
           {front.x, front.y}, kEdge);
  FillQuad(picture, {left.x - 1, left.y}, {front.x, front.y}, {lowFront.x, lowFront.y + 1},
           {lowLeft.x - 1, lowLeft.y}, kEdge);
  FillQuad(picture, front, {right.x + 1, right.y}, {lowRight.x + 1, lowRight.y},
           {lowFront.x, lowFront.y + 1}, kEdge);

  const Face top{back, {right.x - back.x, right.y - back.y}, {left.x - back.x, left.y - back.y}};
  const Face leftFace{left, {front.x - left.x, front.y - left.y}, {0, lowLeft.y - left.y}};
  const Face rightFace{front, {right.x - front.x, right.y - front.y}, {0, lowFront.y - front.y}};
  FillFace(picture, top, {208, 64, 48, 255});
  FillFace(picture, leftFace, {40, 144, 72, 255});
  FillFace(picture, rightFace, {48, 88, 192, 255});
  DrawGlyph(picture, top, kGlyphT);
  DrawGlyph(picture, leftFace, kGlyphS);
  DrawGlyph(picture, rightFace, kGlyphX);
  return picture;
}

Picture MorphIconBitmap() {
  Picture picture = Filled(kBackground);
  // Five steps from a disc (upper left) to a square (lower right), each step both a
  // squarer shape and a colour further from blue towards orange.
  constexpr int kSteps = 5;
  const double exponents[kSteps] = {2.0, 2.8, 4.0, 7.0, 16.0};
  for (int step = 0; step < kSteps; ++step) {
    const double t = static_cast<double>(step) / (kSteps - 1);
    const Point centre{9 + 16 * t, 9 + 16 * t};
    const auto mix = [t](int from, int to) {
      return static_cast<std::uint8_t>(from + (to - from) * t + 0.5);
    };
    ui::FillSuperellipse(picture, centre, 7.5, 7.5, exponents[step], kEdge);
    ui::FillSuperellipse(picture, centre, 6.5, 6.5, exponents[step],
                         {mix(48, 240), mix(96, 144), mix(216, 32), 255});
  }
  return picture;
}

} // namespace qm::tools
