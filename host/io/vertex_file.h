// The vertex file: the vertices of large meshes, saved beside a scene file as raw
// 32-bit floats rather than as JSON text, which for a million vertices takes seconds
// to write and parse and several times the vertices' size in memory.
//
// Layout (little-endian): the 4 bytes "QMVB", a 32-bit version (1), a 64-bit vertex
// count N, then N vertices of three floats x, y, z. A mesh in the scene file names
// its vertices as a block {"first", "count"} of that file.
#pragma once

#include "io/scene_description.h"

#include <cstddef>
#include <string>

namespace qm::io {

// Meshes from this many vertices up go into the vertex file when a scene is saved;
// smaller ones stay in the scene file, readable and comparable as text.
inline constexpr std::size_t kVerticesForABlock = 4096;

// Writes the vertices of every mesh of at least kVerticesForABlock vertices to
// `path`, and gives those meshes a block in place of their vertices. Returns false,
// writing nothing, when no mesh is that large. Errors name `sceneFile`.
bool MoveVerticesToFile(Scene& scene, const std::string& path, const std::string& sceneFile);

// Reads every mesh's block from the vertex file at `path` into its vertices. Errors
// name `sceneFile` and the vertex file: a file that is missing, of another format or
// length, or too short for a block.
void ReadVertexBlocks(Scene& scene, const std::string& path, const std::string& sceneFile);

} // namespace qm::io
