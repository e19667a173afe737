// The fixed camera of the pictures: it looks at the model from the front (down -z,
// y up), turned a little to one side and from a little above so that the shape
// reads, with an orthographic projection scaled so that every mesh given fits the
// cell with a margin. One view serves all the cells of a sheet, so that the same
// point of space lands on the same pixel in each and a movement shows as one.
#pragma once

#include "io/scene_description.h"

#include <vector>

namespace qm::render {

struct View {
  double turn[3][3]{}; // model space to view space
  double scale = 1;    // view units to pixels
  double centerX = 0;  // view-space point at the cell's centre
  double centerY = 0;
  int cellWidth = 0;
  int cellHeight = 0;

  // A model-space point in the cell's pixels: x right, y down, z larger nearer.
  io::Vec3 Project(const io::Vec3& point) const;
  // A model-space direction in view space (for normals).
  io::Vec3 Turn(const io::Vec3& direction) const;
};

// The camera turned by `yawDegrees` about the vertical and `pitchDegrees` down,
// framing every vertex of `meshes` in a cell of the given size with `margin` pixels
// free on each side. Meshes with no vertices are left out; with none at all the view
// frames the unit cube.
View FrameMeshes(const std::vector<const std::vector<io::Vec3>*>& meshes, int cellWidth,
                 int cellHeight, int margin, double yawDegrees = 20, double pitchDegrees = 10);

} // namespace qm::render
