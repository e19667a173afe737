// The vertex file: the vertices of large meshes, saved beside a scene file as raw
// 32-bit floats rather than as JSON text, which for a million vertices takes seconds
// to write and parse and several times the vertices' size in memory.
//
// Layout (little-endian): the 4 bytes "QMVB", a 32-bit version (1), a 64-bit vertex
// count N, then N vertices of three floats x, y, z. A mesh in the scene file names
// its vertices as a block {"first", "count"} of that file.
#pragma once

#include "api/standin_control.h"
#include "io/scene_description.h"

#include <cstddef>
#include <string>

namespace qm::io {

// Meshes from this many vertices up go into the vertex file when a scene is saved;
// smaller ones (the sample head, every test scene) stay in the scene file, readable and
// comparable as text, where they cost a few megabytes at most.
inline constexpr std::size_t kVerticesForABlock = 65536;

// Reads the host's scene (see ReadScene) and writes the vertices of every mesh of at
// least kVerticesForABlock vertices to the vertex file at `path` as it reads them, one
// mesh at a time; those meshes get a block in place of their vertices and the scene
// names the file `vertexFileName`. Without such a mesh no file is made and the scene
// names none. Errors name `sceneFile`.
Scene ReadSceneWithVertexFile(const standin::Control& host, const std::string& path,
                              const std::string& vertexFileName, const std::string& sceneFile);

// Reads every mesh's block from the vertex file at `path` into its vertices. Errors
// name `sceneFile` and the vertex file: a file that is missing, of another format or
// length, or too short for a block.
void ReadVertexBlocks(Scene& scene, const std::string& path, const std::string& sceneFile);

} // namespace qm::io
