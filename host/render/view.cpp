/*
 * Builds and applies the orthographic camera. FrameMeshes fills a View's rotation from yaw and
 * pitch, turns every vertex to find the x and y extent, and sets the centre and scale so that the
 * extent fits the cell inside the margin. Project then turns a point, offsets it from that centre,
 * scales it and flips y into pixel rows, passing view-space z through for depth.
 */
#include "render/view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qm::render {

io::Vec3 View::Turn(const io::Vec3& d) const {
  io::Vec3 out{};
  for (int r = 0; r < 3; ++r)
    out[r] = static_cast<float>(turn[r][0] * d[0] + turn[r][1] * d[1] + turn[r][2] * d[2]);
  return out;
}

io::Vec3 View::Project(const io::Vec3& point) const {
  const io::Vec3 v = Turn(point);
  return {static_cast<float>(cellWidth / 2.0 + (v[0] - centerX) * scale),
          static_cast<float>(cellHeight / 2.0 - (v[1] - centerY) * scale), v[2]};
}

View FrameMeshes(const std::vector<const std::vector<io::Vec3>*>& meshes, int cellWidth,
                 int cellHeight, int margin, double yawDegrees, double pitchDegrees) {
  View view;
  view.cellWidth = cellWidth;
  view.cellHeight = cellHeight;
  const double yaw = yawDegrees * std::numbers::pi / 180;
  const double pitch = pitchDegrees * std::numbers::pi / 180;
  // Turn about y by the yaw, then about x by the pitch (the top tips towards the viewer).
  const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  // The rows are the pitch turn times the yaw turn, multiplied out. With yaw and pitch both 0 this
  // is the identity matrix.
  const double turn[3][3] = {{cy, 0, sy}, {sp * sy, cp, -sp * cy}, {-cp * sy, sp, cp * cy}};
  std::copy(&turn[0][0], &turn[0][0] + 9, &view.turn[0][0]);

  double low[2] = {std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::infinity()};
  double high[2] = {-low[0], -low[1]};
  bool any = false;
  for (const std::vector<io::Vec3>* mesh : meshes) {
    for (const io::Vec3& point : *mesh) {
      const io::Vec3 v = view.Turn(point);
      for (int k = 0; k < 2; ++k) {
        low[k] = std::min(low[k], static_cast<double>(v[k]));
        high[k] = std::max(high[k], static_cast<double>(v[k]));
      }
      any = true;
    }
  }
  if (!any) {
    low[0] = low[1] = -1;
    high[0] = high[1] = 1;
  }
  view.centerX = (low[0] + high[0]) / 2;
  view.centerY = (low[1] + high[1]) / 2;
  // The floor keeps a single point or a flat extent from dividing by zero.
  const double spanX = std::max(high[0] - low[0], 1e-9);
  const double spanY = std::max(high[1] - low[1], 1e-9);
  const double room = std::max(1, std::min(cellWidth, cellHeight) - 2 * margin);
  view.scale = std::min((cellWidth - 2.0 * margin) / spanX, (cellHeight - 2.0 * margin) / spanY);
  // When the margins leave no room, the scale comes out zero or negative; room/2 takes its place.
  // For a 100x80 cell with margin 50: room = max(1, -20) = 1, so the scale is 0.5.
  if (!(view.scale > 0) || !std::isfinite(view.scale)) view.scale = room / 2;
  return view;
}

} // namespace qm::render
