#include "io/obj_import.h"

#include "io/scene_file.h"

#include <tiny_obj_loader.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

namespace qm::io {

namespace {

// The first line of the reader's message, without its trailing line break.
std::string FirstLine(const std::string& text) {
  const std::size_t end = text.find('\n');
  return text.substr(0, end);
}

// The file's vertices as the host takes them; a coordinate that is no finite float
// is refused with the vertex's number (its "v" line in the file's order, from 1).
std::vector<Vec3> FileVertices(const tinyobj::attrib_t& attrib, const std::string& fileName) {
  std::vector<Vec3> vertices;
  const std::size_t count = attrib.vertices.size() / 3;
  if (count > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw EObjImportError(fileName + ": more vertices than a mesh can hold");
  vertices.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 v{attrib.vertices[3 * i], attrib.vertices[3 * i + 1], attrib.vertices[3 * i + 2]};
    for (float coordinate : v) {
      if (!std::isfinite(coordinate))
        throw EObjImportError(fileName + ": vertex " + std::to_string(i + 1) +
                              ": a coordinate is not a finite number a float can hold");
    }
    vertices.push_back(v);
  }
  return vertices;
}

// One object's faces as indices into the file's vertices; refuses an index outside
// them, naming the object, face and corner.
std::vector<Face> FileFaces(const tinyobj::shape_t& shape, std::size_t vertexCount,
                            const std::string& where) {
  std::vector<Face> faces;
  std::size_t next = 0;
  for (std::size_t f = 0; f < shape.mesh.num_face_vertices.size(); ++f) {
    const std::size_t corners = shape.mesh.num_face_vertices[f];
    if (corners < 3)
      throw EObjImportError(where + ", face " + std::to_string(f + 1) +
                            ": fewer than three corners");
    if (next + corners > shape.mesh.indices.size())
      throw EObjImportError(where + ", face " + std::to_string(f + 1) + ": corners missing");
    Face face;
    for (std::size_t c = 0; c < corners; ++c) {
      const int index = shape.mesh.indices[next + c].vertex_index;
      if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
        throw EObjImportError(where + ", face " + std::to_string(f + 1) + ", corner " +
                              std::to_string(c + 1) + ": vertex " + std::to_string(index + 1) +
                              " is not among the file's " + std::to_string(vertexCount) +
                              " vertices");
      face.push_back(index);
    }
    next += corners;
    faces.push_back(std::move(face));
  }
  return faces;
}

// The vertices the faces use, in the file's order, with the faces renumbered.
void KeepUsedVertices(Node& mesh, const std::vector<Vec3>& fileVertices) {
  std::map<int, int> renumbered;
  for (const Face& face : mesh.faces) {
    for (int index : face)
      renumbered.emplace(index, 0);
  }
  for (auto& [fileIndex, meshIndex] : renumbered) {
    meshIndex = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(fileVertices[static_cast<std::size_t>(fileIndex)]);
  }
  for (Face& face : mesh.faces) {
    for (int& index : face)
      index = renumbered.at(index);
  }
}

} // namespace

std::vector<Node> ParseObj(const std::string& text, const std::string& fileName) {
  tinyobj::ObjReaderConfig config;
  config.triangulate = false; // the host keeps polygons as they are
  config.vertex_color = false;
  tinyobj::ObjReader reader;
  // No material file is read: materials are not kept, and a file should not reach
  // for others beside it.
  if (!reader.ParseFromString(text, "", config) || !reader.Valid())
    throw EObjImportError(fileName + ": not a readable OBJ file: " + FirstLine(reader.Error()));

  // The reader drops such a face with only a warning; dropping part of a mesh is not
  // for a reader to decide.
  if (reader.Warning().find("Degenerated face") != std::string::npos)
    throw EObjImportError(fileName + ": a face with fewer than three corners");

  const std::vector<Vec3> fileVertices = FileVertices(reader.GetAttrib(), fileName);
  const std::string stem = std::filesystem::path(fileName).stem().string();

  std::vector<Node> meshes;
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    if (shape.mesh.num_face_vertices.empty()) continue; // lines, points or nothing
    Node mesh;
    mesh.kind = NodeKind::Mesh;
    mesh.name = shape.name.empty() ? stem : shape.name;
    mesh.faces = FileFaces(shape, fileVertices.size(), fileName + ": object \"" + mesh.name + "\"");
    meshes.push_back(std::move(mesh));
  }
  if (meshes.empty()) {
    if (fileVertices.empty()) throw EObjImportError(fileName + ": no vertices and no faces");
    Node points;
    points.kind = NodeKind::Mesh;
    points.name = stem;
    meshes.push_back(std::move(points));
  }
  if (meshes.size() == 1) {
    meshes.front().vertices = fileVertices;
  } else {
    for (Node& mesh : meshes)
      KeepUsedVertices(mesh, fileVertices);
  }
  return meshes;
}

std::vector<Node> ReadObjFile(const std::string& path) {
  std::string text;
  try {
    text = ReadTextFile(path);
  } catch (const ESceneFileError& error) {
    throw EObjImportError(error.Message());
  }
  return ParseObj(text, path);
}

} // namespace qm::io
