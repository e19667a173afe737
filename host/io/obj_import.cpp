#include "io/obj_import.h"

#include "io/scene_file.h"

#include <tiny_obj_loader.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <string_view>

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

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

bool IsFiniteFloat(std::string_view word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() && std::isfinite(value) &&
         std::abs(value) <= std::numeric_limits<float>::max();
}

bool IsVertexReference(std::string_view word) {
  long long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() && value != 0 &&
         value >= -std::numeric_limits<int>::max() && value <= std::numeric_limits<int>::max();
}

// The reader takes what it cannot parse in a "v" or "f" line for 0 without a word,
// which would quietly move a vertex or join a face to the wrong one. These lines are
// checked first, strictly, and a bad one is refused with its line number.
void CheckVerticesAndFaces(std::string_view text, const std::string& fileName) {
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::vector<std::string_view> words = Words(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (words.empty()) continue;
    const std::string where = fileName + ":" + std::to_string(number) + ": ";
    if (words[0] == "v") {
      // x y z, an optional weight or an r g b colour (and its weight).
      if (words.size() < 4 || words.size() > 8)
        throw EObjImportError(where + "a vertex needs x, y and z");
      for (std::size_t i = 1; i < words.size(); ++i) {
        if (!IsFiniteFloat(words[i]))
          throw EObjImportError(where + "\"" + std::string(words[i]) +
                                "\" is not a finite number a float can hold");
      }
    } else if (words[0] == "f") {
      if (words.size() < 4) throw EObjImportError(where + "a face with fewer than three corners");
      for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view vertex = words[i].substr(0, words[i].find('/'));
        if (!IsVertexReference(vertex))
          throw EObjImportError(where + "\"" + std::string(words[i]) +
                                "\" does not name a vertex (a whole number, not 0)");
      }
    }
  }
}

} // namespace

std::vector<Node> ParseObj(const std::string& text, const std::string& fileName) {
  CheckVerticesAndFaces(text, fileName);
  tinyobj::ObjReaderConfig config;
  config.triangulate = false; // the host keeps polygons as they are
  config.vertex_color = false;
  tinyobj::ObjReader reader;
  // No material file is read: materials are not kept, and a file should not reach
  // for others beside it.
  if (!reader.ParseFromString(text, "", config) || !reader.Valid())
    throw EObjImportError(fileName + ": not a readable OBJ file: " + FirstLine(reader.Error()));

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
