// A contact sheet: meshes drawn side by side in cells of one picture, each with a
// label under it, all through the same fixed camera, so that a person sees how the
// shapes differ without a 3D program. Written as PNG through stb_image_write.
#pragma once

#include "io/scene_description.h"
#include "platform/exception.h"
#include "render/raster.h"

#include <string>
#include <vector>

namespace qm::render {

// A picture that cannot be made or written; the message names the file.
QM_DECLARE_EXCEPTION(ERenderError, Exception);

struct SheetCell {
  std::string label;
  std::vector<io::Vec3> vertices;
  std::vector<io::Face> faces;
};

struct SheetOptions {
  Shading shading = Shading::Smooth;
  int cellSize = 320; // pixels, each cell square: kMinCellSize to kMaxCellSize
  int columns = 4;    // cells per row, at most; fewer when there are fewer cells
};

inline constexpr int kMinCellSize = 96;
inline constexpr int kMaxCellSize = 1024;
// The most cells a sheet takes: beyond it the picture would be too large to look at.
inline constexpr std::size_t kMaxCells = 64;

// The sheet of `cells` in order, row by row. Throws ERenderError for no cells, too
// many, or a cell size outside the range.
Image RenderSheet(const std::vector<SheetCell>& cells, const SheetOptions& options);

// Writes the image as PNG: to a new file beside `path`, renamed over it when complete.
void WritePng(const Image& image, const std::string& path);

} // namespace qm::render
