/*
 * Holds the lookups and text helpers that the scenario steps share, plus the load, select, print
 * and save steps. Nodes are found by exact name: FindNode looks only at the top level, FindAnyNode
 * at the top level and then depth-first below it, and FindMesh is FindAnyNode that also requires a
 * polyhedron. Failures throw EHostStepError naming the node. Counts in output use CountText for
 * singular or plural, and each vertex prints as one line of three FloatText numbers.
 */
#include "app/host_steps.h"

#include "io/number_text.h"
#include "io/scene_file.h"

#include <filesystem>
#include <set>

namespace qm::host {

namespace {

tsxSOBJ* FindNode(const standin::Control& host, const std::string& name) {
  tsxSOBJ* node = host.FindTopLevel(name);
  if (node == nullptr) throw EHostStepError("the scene has no top-level node \"" + name + "\"");
  return node;
}

// Each child is checked before its own children, so when names repeat, the first match in that
// order wins.
tsxSOBJ* FindBelow(const standin::Control& host, tsxSOBJ* group, const std::string& name) {
  for (tsxSOBJ* child : host.Children(group)) {
    if (host.Name(child) == name) return child;
    if (tsxSOBJ* found = FindBelow(host, child, name)) return found;
  }
  return nullptr;
}

} // namespace

const char* KindWord(standin::NodeKind kind) {
  switch (kind) {
  case standin::NodeKind::Polyhedron: return "mesh";
  case standin::NodeKind::Group: return "group";
  case standin::NodeKind::Light: return "light";
  case standin::NodeKind::Camera: return "camera";
  case standin::NodeKind::Marker: return "marker";
  }
  return "?";
}

tsxSOBJ* FindAnyNode(const standin::Control& host, const std::string& name) {
  // A top-level match wins over a deeper node with the same name, even when the deeper one comes
  // earlier.
  if (tsxSOBJ* top = host.FindTopLevel(name)) return top;
  for (tsxSOBJ* node : host.TopLevel()) {
    if (tsxSOBJ* found = FindBelow(host, node, name)) return found;
  }
  throw EHostStepError("the scene has no node \"" + name + "\"");
}

tsxSOBJ* FindMesh(const standin::Control& host, const std::string& name) {
  tsxSOBJ* node = FindAnyNode(host, name);
  const standin::NodeKind kind = host.Kind(node);
  if (kind != standin::NodeKind::Polyhedron)
    throw EHostStepError("the node \"" + name + "\" is a " + KindWord(kind) + ", not a mesh");
  return node;
}

// An absolute path or an empty folder keeps the file as given; otherwise folder "scenes" and file
// "a.obj" give "scenes/a.obj", joined with the system's separator.
std::string ResolvePath(const std::string& folder, const std::string& file) {
  const std::filesystem::path path(file);
  if (folder.empty() || path.is_absolute()) return file;
  return (std::filesystem::path(folder) / path).string();
}

std::vector<io::Vec3> PlainVertices(const std::vector<tsxVec3f>& vertices) {
  std::vector<io::Vec3> plain;
  plain.reserve(vertices.size());
  for (const tsxVec3f& v : vertices)
    plain.push_back({v.x, v.y, v.z});
  return plain;
}

std::vector<float> VertexKeyFrames(const standin::Control& host, tsxSOBJ* node) {
  // The set drops repeated times and sorts them, so keys at 5, 0, 5 give 0, 5.
  std::set<float> frames;
  for (const standin::VertexKey& key : host.VertexKeys(node))
    frames.insert(key.time);
  return {frames.begin(), frames.end()};
}

std::string CountText(std::size_t count, const char* one, const char* many) {
  // Only exactly 1 is singular, so 0 gives "0 vertices".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::vector<std::string> VertexLines(const std::vector<tsxVec3f>& vertices) {
  std::vector<std::string> lines;
  for (const tsxVec3f& v : vertices) {
    // Each line starts with two spaces, and callers add their own indentation on top.
    lines.push_back("  " + io::FloatText(v.x) + " " + io::FloatText(v.y) + " " +
                    io::FloatText(v.z));
  }
  return lines;
}

void LoadScene(standin::Control& host, const std::string& file, const std::string& folder,
               std::ostream& out) {
  const io::Scene scene = io::LoadSceneFile(host, ResolvePath(folder, file));
  out << "scene " << file << ": "
      << CountText(scene.nodes.size(), "top-level node", "top-level nodes") << "\n";
}

void SelectNode(standin::Control& host, const std::string& name, std::ostream& out) {
  host.Select(FindNode(host, name));
  out << "select " << name << ": done\n";
}

void PrintMesh(const standin::Control& host, const std::string& name, std::ostream& out) {
  tsxSOBJ* node = FindNode(host, name);
  const standin::NodeKind kind = host.Kind(node);
  if (kind != standin::NodeKind::Polyhedron) {
    throw EHostStepError("the first top-level node \"" + name + "\" is a " + KindWord(kind) +
                         ", not a mesh");
  }
  const std::vector<tsxVec3f> vertices = host.Vertices(node);
  out << "print-mesh " << name << ": " << CountText(vertices.size(), "vertex", "vertices") << "\n";
  for (const std::string& line : VertexLines(vertices))
    out << line << "\n";
}

void PrintScene(const standin::Control& host, std::ostream& out) {
  const std::vector<tsxSOBJ*> nodes = host.TopLevel();
  out << "print-scene: " << CountText(nodes.size(), "top-level node", "top-level nodes") << "\n";
  for (tsxSOBJ* node : nodes) {
    const standin::NodeKind kind = host.Kind(node);
    out << "  " << KindWord(kind) << " " << host.Name(node);
    // Only meshes show a vertex count and only groups a child count; other kinds print just their
    // kind and name.
    if (kind == standin::NodeKind::Polyhedron)
      out << " (" << CountText(host.Vertices(node).size(), "vertex", "vertices") << ")";
    if (kind == standin::NodeKind::Group)
      out << " (" << CountText(host.Children(node).size(), "child", "children") << ")";
    out << "\n";
  }
}

std::optional<std::string> SaveScene(const standin::Control& host, const std::string& file,
                                     std::ostream& out) {
  // SaveSceneFile may also write a separate vertex file; its name comes back, and it is both
  // printed and returned to the caller.
  std::optional<std::string> vertexFile = io::SaveSceneFile(host, file);
  out << "save " << file << ": done";
  if (vertexFile) out << ", vertices in " << *vertexFile;
  out << "\n";
  return vertexFile;
}

} // namespace qm::host
