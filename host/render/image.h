// A picture in memory: RGB, 8 bits a channel, rows from the top, and a depth buffer
// beside it for drawing meshes.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace qm::render {

using Rgb = std::array<std::uint8_t, 3>;

struct Image {
  Image(int width, int height, Rgb background)
      : width(width), height(height),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background),
        depth(pixels.size(), -std::numeric_limits<float>::infinity()) {}

  int width;
  int height;
  std::vector<Rgb> pixels;  // width × height, row by row from the top
  std::vector<float> depth; // larger is nearer the viewer

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  float& DepthAt(int x, int y) { return depth[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace qm::render
