/*
 * Rasterises meshes into a cell of an Image with a depth buffer in which larger is nearer.
 * DrawMesh projects every vertex through the View once, then for each triangle scans its clamped
 * bounding box, keeps pixels whose barycentric weights are all non-negative and that lie nearer
 * than what is stored, and lights them with Shade from a flat or interpolated normal. A mesh
 * without triangles is drawn as 3 × 3 dots instead.
 */
#include "render/raster.h"

#include <algorithm>
#include <cmath>

namespace qm::render {

namespace {

constexpr double kAmbient = 0.3;
constexpr double kDiffuse = 0.7;

io::Vec3 Normalised(double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  // A zero or NaN length gives a normal facing the viewer rather than a division by zero.
  if (!(length > 0)) return {0, 0, 1};
  return {static_cast<float>(x / length), static_cast<float>(y / length),
          static_cast<float>(z / length)};
}

// The light, in view space: from the upper left, in front of the model.
const io::Vec3 kLight = Normalised(-0.3, 0.45, 0.84);

void DrawDot(Image& image, int left, int top, const View& view, const io::Vec3& p,
             const Rgb& colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      // Keeps the rounded position within int range; the negated test also rejects NaN.
      if (!(std::abs(p[0]) < 1e6f) || !(std::abs(p[1]) < 1e6f)) return; // far off the cell
      const int x = left + static_cast<int>(std::lround(p[0])) + dx;
      const int y = top + static_cast<int>(std::lround(p[1])) + dy;
      if (x < left || y < top || x >= left + view.cellWidth || y >= top + view.cellHeight ||
          !image.Inside(x, y) || image.DepthAt(x, y) > p[2])
        continue;
      image.DepthAt(x, y) = p[2];
      image.At(x, y) = colour;
    }
  }
}

} // namespace

Rgb Shade(const Rgb& colour, const io::Vec3& normal) {
  // Two-sided: a normal turned away from the viewer lights like its front.
  const double sign = normal[2] < 0 ? -1 : 1;
  const double lit =
      std::max(0.0, sign * (normal[0] * kLight[0] + normal[1] * kLight[1] + normal[2] * kLight[2]));
  // The factor runs from 0.3 to 1.0: a channel of 200 becomes 60 for a face side-on to the light
  // and 200 for one facing it.
  const double factor = kAmbient + kDiffuse * lit;
  Rgb shaded{};
  for (int k = 0; k < 3; ++k)
    shaded[k] = static_cast<std::uint8_t>(std::clamp(colour[k] * factor, 0.0, 255.0));
  return shaded;
}

void DrawMesh(Image& image, int left, int top, const View& view,
              const std::vector<io::Vec3>& vertices, const std::vector<io::Triangle>& triangles,
              const Surface& surface) {
  std::vector<io::Vec3> screen;
  screen.reserve(vertices.size());
  for (const io::Vec3& v : vertices)
    screen.push_back(view.Project(v));
  if (triangles.empty()) {
    for (const io::Vec3& p : screen)
      DrawDot(image, left, top, view, p, Shade(surface.colour, {0, 0, 1}));
    return;
  }
  std::vector<io::Vec3> normals;
  for (const io::Vec3& n : io::VertexNormals(vertices, triangles))
    normals.push_back(view.Turn(n));

  // Pixels are clipped both to the cell and to the picture.
  const int right = std::min(image.width, left + view.cellWidth) - 1;
  const int bottom = std::min(image.height, top + view.cellHeight) - 1;
  for (const io::Triangle& t : triangles) {
    const io::Vec3& a = screen[t[0]];
    const io::Vec3& b = screen[t[1]];
    const io::Vec3& c = screen[t[2]];
    // Twice the signed area in screen space; its sign follows the winding, and dividing by it
    // below makes the weights positive inside either way.
    const double area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    if (std::abs(area) < 1e-12) continue; // seen edge-on: nothing to fill
    io::Vec3 flat{};
    if (surface.shading == Shading::Flat) {
      const io::Vec3 pa = view.Turn(vertices[t[0]]), pb = view.Turn(vertices[t[1]]),
                     pc = view.Turn(vertices[t[2]]);
      const double u[3] = {double(pb[0]) - pa[0], double(pb[1]) - pa[1], double(pb[2]) - pa[2]};
      const double v[3] = {double(pc[0]) - pa[0], double(pc[1]) - pa[1], double(pc[2]) - pa[2]};
      flat = Normalised(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                        u[0] * v[1] - u[1] * v[0]);
    }
    // The triangle's box, clamped to the cell before it becomes whole pixels, so that
    // a corner far outside the cell never makes an integer out of range.
    const auto pixel = [](double value, int low, int high) {
      if (!(value >= low)) return low; // also NaN
      return value > high ? high : static_cast<int>(value);
    };
    // Low ends clamp to at least left and high ends to at most right, so a triangle wholly left of
    // the cell gives x0 = left and x1 = left - 1, and the loop runs no times.
    const int x0 = pixel(std::floor(std::min({a[0], b[0], c[0]})) + left, left, right + 1);
    const int x1 = pixel(std::ceil(std::max({a[0], b[0], c[0]})) + left, left - 1, right);
    const int y0 = pixel(std::floor(std::min({a[1], b[1], c[1]})) + top, top, bottom + 1);
    const int y1 = pixel(std::ceil(std::max({a[1], b[1], c[1]})) + top, top - 1, bottom);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        // Barycentric weights of the pixel's centre.
        const double px = x - left + 0.5, py = y - top + 0.5;
        // For a = (0,0), b = (2,0), c = (0,2), area 4, the centre (0.5, 0.5) gets weights 0.5,
        // 0.25 and 0.25.
        const double wa = ((b[0] - px) * (c[1] - py) - (b[1] - py) * (c[0] - px)) / area;
        const double wb = ((c[0] - px) * (a[1] - py) - (c[1] - py) * (a[0] - px)) / area;
        const double wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        const float z = static_cast<float>(wa * a[2] + wb * b[2] + wc * c[2]);
        // The negated test also turns away NaN depths.
        if (!(z > image.DepthAt(x, y))) continue;
        image.DepthAt(x, y) = z;
        io::Vec3 normal = flat;
        if (surface.shading == Shading::Smooth) {
          // These vertex normals were turned into view space above, matching the light, and are
          // renormalised after blending.
          const io::Vec3 &na = normals[t[0]], &nb = normals[t[1]], &nc = normals[t[2]];
          normal =
              Normalised(wa * na[0] + wb * nb[0] + wc * nc[0], wa * na[1] + wb * nb[1] + wc * nc[1],
                         wa * na[2] + wb * nb[2] + wc * nc[2]);
        }
        image.At(x, y) = Shade(surface.colour, normal);
      }
    }
  }
}

} // namespace qm::render
