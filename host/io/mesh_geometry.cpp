/*
 * Turns polygon faces into triangle fans, derives area-weighted unit vertex normals from those
 * triangles, and finds a mesh's bounding box; the glTF export passes Triangulate's output straight
 * to VertexNormals and to its index accessor.
 */
#include "io/mesh_geometry.h"

#include <algorithm>
#include <cmath>

namespace qm::io {

std::vector<Triangle> Triangulate(const std::vector<Face>& faces) {
  std::vector<Triangle> triangles;
  for (const Face& face : faces) {
    // A face {0, 1, 2, 3} gives (0, 1, 2) and (0, 2, 3); a face with fewer than three corners
    // gives none.
    for (std::size_t i = 1; i + 1 < face.size(); ++i) {
      triangles.push_back({static_cast<std::uint32_t>(face[0]), static_cast<std::uint32_t>(face[i]),
                           static_cast<std::uint32_t>(face[i + 1])});
    }
  }
  return triangles;
}

std::vector<Vec3> VertexNormals(const std::vector<Vec3>& vertices,
                                const std::vector<Triangle>& triangles) {
  // The sums are kept in double so that many float triangles add up with less rounding.
  std::vector<std::array<double, 3>> sums(vertices.size(), {0, 0, 0});
  for (const Triangle& t : triangles) {
    // at() throws std::out_of_range for an index outside the vertices.
    const Vec3& a = vertices.at(t[0]);
    const Vec3& b = vertices.at(t[1]);
    const Vec3& c = vertices.at(t[2]);
    const double u[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
    const double v[3] = {double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2]};
    // The cross product's length is twice the triangle's area: larger triangles weigh more.
    const std::array<double, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                  u[0] * v[1] - u[1] * v[0]};
    for (std::uint32_t corner : t) {
      for (int k = 0; k < 3; ++k)
        sums[corner][k] += n[k];
    }
  }
  std::vector<Vec3> normals;
  normals.reserve(vertices.size());
  for (const auto& n : sums) {
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // The negated test also sends a NaN length to the fallback normal.
    if (!(length > 1e-30) || !std::isfinite(length)) {
      normals.push_back({0, 0, 1});
    } else {
      normals.push_back({static_cast<float>(n[0] / length), static_cast<float>(n[1] / length),
                         static_cast<float>(n[2] / length)});
    }
  }
  return normals;
}

Bounds BoundsOf(const std::vector<Vec3>& vertices) {
  if (vertices.empty()) return {};
  // Starting from the first vertex rather than from zero keeps a mesh lying wholly away from the
  // origin from taking it in.
  Bounds bounds{vertices[0], vertices[0]};
  for (const Vec3& v : vertices) {
    for (int k = 0; k < 3; ++k) {
      bounds.min[k] = std::min(bounds.min[k], v[k]);
      bounds.max[k] = std::max(bounds.max[k], v[k]);
    }
  }
  return bounds;
}

} // namespace qm::io
