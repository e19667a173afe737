// Pictures: the camera frames every mesh inside its cell, the depth buffer keeps the
// nearest surface, shading lights the side that faces the light, labels are drawn,
// and a sheet is written as a PNG that reads back.
#include "render/contact_sheet.h"
#include "render/label.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace qm::render {
namespace {

// A UV sphere of radius 1 at the origin, quads and triangles at the poles.
SheetCell Sphere(const std::string& label, float offsetZ = 0) {
  SheetCell cell{label, {}, {}};
  // The sphere has 1 + 11·16 + 1 = 178 vertices. Inner rings r = 1…11 lie at polar angles π·r/12,
  // strictly between the poles.
  const int rings = 12, segments = 16;
  cell.vertices.push_back({0, 1, offsetZ});
  for (int r = 1; r < rings; ++r) {
    const double polar = M_PI * r / rings;
    for (int s = 0; s < segments; ++s) {
      const double around = 2 * M_PI * s / segments;
      // Y is the axis through the poles. offsetZ shifts the whole sphere along z, toward the
      // viewer for positive values, as the depth test uses it.
      cell.vertices.push_back({static_cast<float>(std::sin(polar) * std::sin(around)),
                               static_cast<float>(std::cos(polar)),
                               static_cast<float>(std::sin(polar) * std::cos(around)) + offsetZ});
    }
  }
  cell.vertices.push_back({0, -1, offsetZ});
  // The last vertex pushed is the south pole, index 177.
  const int south = static_cast<int>(cell.vertices.size()) - 1;
  // Maps ring r (from 1) and segment s to a vertex index, wrapping s so that s + 1 = 16 closes the
  // ring. For example, at(1,15) = 16 and at(1,16) = at(1,0) = 1.
  const auto at = [&](int r, int s) { return 1 + (r - 1) * segments + (s % segments); };
  // Each segment adds one north triangle, ten quads between adjacent rings and one south triangle:
  // 16 × 12 = 192 faces.
  for (int s = 0; s < segments; ++s) {
    cell.faces.push_back({0, at(1, s), at(1, s + 1)});
    for (int r = 1; r + 1 < rings; ++r)
      cell.faces.push_back({at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)});
    cell.faces.push_back({at(rings - 1, s), south, at(rings - 1, s + 1)});
  }
  return cell;
}

// Any pixel that differs from this colour counts as drawn.
bool IsBackground(const Rgb& pixel) { return pixel == Rgb{250, 250, 247}; }

TEST(Render, TheCameraFramesTheMeshInsideItsCellWithAMargin) {
  const Image image = RenderSheet({Sphere("Ball")}, SheetOptions{Shading::Smooth, 128, 4});
  // The only cell sits at (8,8), 128 pixels square.
  const int left = 8, top = 8, size = 128;
  int drawn = 0;
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) {
      // A 3-pixel band just inside the cell must stay background. A drawn pixel there means the
      // mesh reached the cell's edge.
      const bool border =
          x < left + 3 || y < top + 3 || x >= left + size - 3 || y >= top + size - 3;
      if (!IsBackground(image.At(x, y))) {
        ++drawn;
        EXPECT_FALSE(border) << "clipped at " << x << ", " << y;
      }
    }
  }
  // More than 16384 / 3 = 5461 of the cell's pixels must be drawn.
  EXPECT_GT(drawn, size * size / 3) << "the mesh fills the cell, not a corner of it";
  EXPECT_FALSE(IsBackground(image.At(left + size / 2, top + size / 2)));
}

TEST(Render, TheLitSideIsBrighterAndFlatShadingShowsFacets) {
  const Image smooth = RenderSheet({Sphere("Ball")}, SheetOptions{Shading::Smooth, 256, 1});
  const Image flat = RenderSheet({Sphere("Ball")}, SheetOptions{Shading::Flat, 256, 1});
  const auto brightness = [](const Rgb& p) { return p[0] + p[1] + p[2]; };
  // The light comes from the upper left.
  EXPECT_GT(brightness(smooth.At(8 + 80, 8 + 80)), brightness(smooth.At(8 + 176, 8 + 176)));
  int differing = 0;
  // Counts pixels that differ between the smooth and flat renders of the same sphere.
  for (std::size_t i = 0; i < smooth.pixels.size(); ++i)
    differing += smooth.pixels[i] != flat.pixels[i];
  EXPECT_GT(differing, 1000) << "flat shading is not the smooth picture";
}

TEST(Render, TheDepthBufferKeepsTheNearestSurface) {
  // Two spheres in one cell: the one nearer the viewer (z 3) hides the other's middle.
  SheetCell both = Sphere("Both");
  // The near sphere, centred at z 3 with radius 1, spans z 2 to 4, while the first sphere spans -1
  // to 1.
  const SheetCell near = Sphere("", 3);
  // Its indices are shifted by 178, the first sphere's vertex count, so they point at the appended
  // copy.
  const int offset = static_cast<int>(both.vertices.size());
  both.vertices.insert(both.vertices.end(), near.vertices.begin(), near.vertices.end());
  for (io::Face face : near.faces) {
    for (int& corner : face)
      corner += offset;
    both.faces.push_back(face);
  }
  Image image(64, 64, {0, 0, 0});
  // The view is framed to fit the combined vertices in a 64 × 64 image. Quads are triangulated
  // before drawing.
  const View view = FrameMeshes({&both.vertices}, 64, 64, 4);
  DrawMesh(image, 0, 0, view, both.vertices, io::Triangulate(both.faces), Surface{});
  // (0,0,4) is the near sphere's front point. The depth stored at its pixel must match its
  // projected depth to within 0.5, showing the nearer surface won over the sphere behind it.
  const io::Vec3 centre = view.Project({0, 0, 4});
  EXPECT_NEAR(image.DepthAt(static_cast<int>(centre[0]), static_cast<int>(centre[1])), centre[2],
              0.5f);
}

TEST(Render, LabelsAreDrawnAndASheetIsWrittenAsPng) {
  Image image(200, 40, {255, 255, 255});
  DrawLabel(image, 4, 4, "Smile", 2, {0, 0, 0});
  int ink = 0;
  // Counts pure black pixels, the label's colour, on the white image.
  for (const Rgb& pixel : image.pixels)
    ink += pixel == Rgb{0, 0, 0};
  EXPECT_GT(ink, 50);
  // Scale 2 exactly doubles the width of scale 1.
  EXPECT_EQ(LabelWidth("Smile", 2), 2 * LabelWidth("Smile", 1));

  const std::string path =
      (std::filesystem::temp_directory_path() / ("qm-render-" + std::to_string(getpid()) + ".png"))
          .string();
  const Image sheet =
      RenderSheet({Sphere("A"), Sphere("B"), Sphere("C")}, SheetOptions{Shading::Smooth, 96, 2});
  WritePng(sheet, path);
  int width = 0, height = 0, channels = 0;
  // Three channels are requested whatever the file holds. The red byte of pixel (30,30) is at
  // (30·width + 30)·3 in the row-major buffer.
  unsigned char* read = stbi_load(path.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(width, sheet.width);
  EXPECT_EQ(height, sheet.height);
  EXPECT_EQ(read[(30 * width + 30) * 3], sheet.At(30, 30)[0]);
  stbi_image_free(read);
  std::filesystem::remove(path);
}

TEST(Render, SheetsThatCannotBeMadeAreRefused) {
  // No cells, a 20-pixel cell, 65 cells and a folder that does not exist are all refused with
  // ERenderError.
  EXPECT_THROW(RenderSheet({}, SheetOptions{}), ERenderError);
  EXPECT_THROW(RenderSheet({Sphere("A")}, SheetOptions{Shading::Flat, 20, 1}), ERenderError);
  EXPECT_THROW(RenderSheet(std::vector<SheetCell>(65, Sphere("A")), SheetOptions{}), ERenderError);
  EXPECT_THROW(WritePng(Image(4, 4, {0, 0, 0}), "/nonexistent/folder/x.png"), ERenderError);
  SheetCell broken = Sphere("Broken");
  // A single NaN coordinate makes the whole sheet refused.
  broken.vertices[3][1] = std::nanf("");
  EXPECT_THROW(RenderSheet({broken}, SheetOptions{}), ERenderError);
  // A mesh whose vertices lie far apart still draws, clamped to its cell.
  SheetCell far = Sphere("Far");
  // Coordinates near the float limit stay finite, unlike the NaN above, so the sheet is still
  // made.
  far.vertices[0] = {3e38f, -3e38f, 3e38f};
  EXPECT_NO_THROW(RenderSheet({far}, SheetOptions{Shading::Smooth, 96, 1}));
}

} // namespace
} // namespace qm::render
