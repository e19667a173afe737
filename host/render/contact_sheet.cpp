/*
 * Lays out a grid of mesh pictures with labels and saves it as PNG. RenderSheet checks its input,
 * sizes the picture from the cell count, frames all meshes with one shared view so their sizes
 * compare, then fills each cell, draws its mesh and centres its label below it. WritePng flattens
 * the pixels into bytes and writes them through a temporary file.
 */
#include "render/contact_sheet.h"

#include "io/atomic_file.h"
#include "io/mesh_geometry.h"
#include "render/label.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace qm::render {

namespace {

constexpr Rgb kBackground{236, 236, 232};
constexpr Rgb kCellBackground{250, 250, 247};
constexpr Rgb kInk{40, 40, 40};
constexpr int kGap = 8;

// The largest label scale at which `text` fits `width`, from 2 down to 1, and the
// text cut with "..." when even that is too wide.
std::string Fitted(const std::string& text, int width, int& scale) {
  // Each pass makes the text one character shorter: "abcdefgh" becomes "abcd..." and then
  // "abc...", stopping at "..." even if that is still too wide.
  scale = LabelWidth(text, 2) <= width ? 2 : 1;
  std::string fitted = text;
  while (fitted.size() > 3 && LabelWidth(fitted, scale) > width)
    fitted = fitted.substr(0, fitted.size() - 4) + "...";
  return fitted;
}

} // namespace

Image RenderSheet(const std::vector<SheetCell>& cells, const SheetOptions& options) {
  if (cells.empty()) throw ERenderError("a contact sheet needs at least one mesh");
  if (cells.size() > kMaxCells)
    throw ERenderError("a contact sheet takes at most " + std::to_string(kMaxCells) +
                       " meshes, not " + std::to_string(cells.size()));
  if (options.cellSize < kMinCellSize || options.cellSize > kMaxCellSize)
    throw ERenderError("the cell size must be " + std::to_string(kMinCellSize) + " to " +
                       std::to_string(kMaxCellSize) + " pixels");
  for (const SheetCell& cell : cells) {
    for (const io::Vec3& v : cell.vertices) {
      if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
        throw ERenderError("\"" + cell.label + "\" has a vertex that is not a finite number");
    }
  }
  // With 3 cells and 4 columns asked for, 3 columns and 1 row result; at cell size 320 the picture
  // is 8 + 3 × 328 = 992 pixels wide.
  const int columns = std::clamp(options.columns, 1, static_cast<int>(cells.size()));
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const int labelHeight = LabelHeight(2) + 8;
  const int size = options.cellSize;
  Image image(kGap + columns * (size + kGap), kGap + rows * (size + labelHeight + kGap),
              kBackground);

  std::vector<const std::vector<io::Vec3>*> meshes;
  for (const SheetCell& cell : cells)
    meshes.push_back(&cell.vertices);
  const View view = FrameMeshes(meshes, size, size, size / 14);

  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Cell 5 of a 4-column sheet sits in column 1, row 1: left 8 + 328 = 336 and top 8 + (320 + 32
    // + 8) = 368.
    const int left = kGap + static_cast<int>(i) % columns * (size + kGap);
    const int top = kGap + static_cast<int>(i) / columns * (size + labelHeight + kGap);
    for (int y = top; y < top + size; ++y) {
      for (int x = left; x < left + size; ++x)
        image.At(x, y) = kCellBackground;
    }
    DrawMesh(image, left, top, view, cells[i].vertices, io::Triangulate(cells[i].faces),
             Surface{Rgb{214, 176, 150}, options.shading});
    int scale = 2;
    const std::string label = Fitted(cells[i].label, size, scale);
    DrawLabel(image, left + (size - LabelWidth(label, scale)) / 2, top + size + 5, label, scale,
              kInk);
  }
  return image;
}

void WritePng(const Image& image, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  // stb_image_write takes tightly packed RGB rows, hence the stride of width × 3.
  for (const Rgb& pixel : image.pixels)
    bytes.insert(bytes.end(), pixel.begin(), pixel.end());
  io::WriteAtomically<ERenderError>(path, [&](const std::string& temporary) {
    if (stbi_write_png(temporary.c_str(), image.width, image.height, 3, bytes.data(),
                       image.width * 3) == 0)
      throw ERenderError(path + ": cannot be written");
  });
}

} // namespace qm::render
