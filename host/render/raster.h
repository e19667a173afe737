// Drawing a mesh into a cell of an image with a depth buffer: triangles filled with
// flat or smooth shading under one light, or, for a mesh without faces, its vertices
// as dots.
#pragma once

#include "io/mesh_geometry.h"
#include "render/image.h"
#include "render/view.h"

namespace qm::render {

enum class Shading {
  Flat,   // one shade per triangle, from its own normal: the facets show
  Smooth, // shades interpolated from the vertex normals: a curved surface
};

struct Surface {
  Rgb colour{214, 176, 150};
  Shading shading = Shading::Smooth;
};

// Draws the triangles of `vertices` into the cell whose top left corner is
// (left, top), through `view`, keeping the nearest surface at every pixel. Both
// sides of a triangle are lit alike, so a mesh shows whatever its winding.
void DrawMesh(Image& image, int left, int top, const View& view,
              const std::vector<io::Vec3>& vertices, const std::vector<io::Triangle>& triangles,
              const Surface& surface);

// The shade of `colour` for a surface with unit normal `normal` in view space: an
// ambient part and a diffuse part from a light above, left and in front.
Rgb Shade(const Rgb& colour, const io::Vec3& normal);

} // namespace qm::render
