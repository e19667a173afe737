// Geometry of a mesh for export and pictures: its polygons as triangles, vertex
// normals, and bounds. Pure functions over plain arrays.
#pragma once

#include "io/scene_description.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qm::io {

using Triangle = std::array<std::uint32_t, 3>;

// Each polygon as a fan of triangles from its first corner, in the polygon's order
// (a convex polygon, as modelling tools write them, is covered exactly).
std::vector<Triangle> Triangulate(const std::vector<Face>& faces);

// Unit normals per vertex: the sum of the normals of the triangles around it,
// weighted by their areas, normalised. A vertex with no triangle, or whose
// triangles cancel out, gets (0, 0, 1) so that every normal is a unit vector.
std::vector<Vec3> VertexNormals(const std::vector<Vec3>& vertices,
                                const std::vector<Triangle>& triangles);

struct Bounds {
  Vec3 min{};
  Vec3 max{};
};

// The smallest box around the vertices; (0, 0, 0) to (0, 0, 0) for none.
Bounds BoundsOf(const std::vector<Vec3>& vertices);

} // namespace qm::io
