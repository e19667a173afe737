// Wavefront OBJ files as meshes for the stand-in host: each object or group of the
// file becomes a mesh with its faces, named after it (or after the file when it has
// no name).
#pragma once

#include "io/scene_description.h"

#include <string>
#include <vector>

namespace qm::io {

// An OBJ file that cannot be read or holds something that is not a usable mesh; the
// message names the file, the place in it and what is wrong.
QM_DECLARE_EXCEPTION(EObjImportError, Exception);

// The meshes of an OBJ file's text, in the file's order. `fileName` names the file
// in messages and gives the name of a mesh that the file leaves unnamed (its stem).
//
// Vertices keep the file's order. A file with one object keeps every vertex of the
// file, used by a face or not, so that targets exported from the same base mesh keep
// its vertex count and order; in a file with several, each object takes the vertices
// its faces use, in the file's order. Texture coordinates, normals and materials are
// not kept. Throws EObjImportError.
std::vector<Node> ParseObj(const std::string& text, const std::string& fileName);

// Reads the file and parses it (ParseObj).
std::vector<Node> ReadObjFile(const std::string& path);

} // namespace qm::io
