#include "io/scene_host.h"

#include <type_traits>

#include "io/number_text.h"

namespace qm::io {

namespace {

// Checks one node, then its children, extending `path` on the way, so a message reads like "F:
// nodes[0].children[2].vertexKeys[1].index: vertex 9 is beyond the mesh's 8 vertices (node
// "Cube")". LoadSceneFile calls it after ReadVertexBlocks.
void CheckNode(const Node& node, const std::string& path, const std::string& fileName) {
  const auto refuse = [&](const std::string& member, const std::string& why) {
    throw ESceneFileError(fileName + ": " + path + "." + member + ": " + why + " (node \"" +
                          node.name + "\")");
  };
  if (!node.vertexKeys.empty() && node.kind != NodeKind::Mesh)
    refuse("vertexKeys", "only a mesh takes vertex keys");
  for (std::size_t i = 0; i < node.vertexKeys.size(); ++i) {
    const VertexKey& key = node.vertexKeys[i];
    // A negative index wraps to a huge size_t, so -1 is refused here along with any index at or
    // past the vertex count.
    if (static_cast<std::size_t>(key.index) >= node.vertices.size())
      refuse("vertexKeys[" + std::to_string(i) + "].index",
             "vertex " + std::to_string(key.index) + " is beyond the mesh's " +
                 std::to_string(node.vertices.size()) + " vertices");
  }
  for (std::size_t i = 0; i < node.children.size(); ++i)
    CheckNode(node.children[i], path + ".children[" + std::to_string(i) + "]", fileName);
}

tsxVec3f ToHost(const Vec3& v) { return {v[0], v[1], v[2]}; }
Vec3 FromHost(const tsxVec3f& v) { return {v.x, v.y, v.z}; }

// For a Node that is not const, its vertices are freed once the host has its own
// copy, so that a large scene is not held twice over while it is built.
template <class SceneNode> tsxSOBJ* BuildNode(standin::Control& host, SceneNode& node) {
  tsxSOBJ* made = nullptr;
  switch (node.kind) {
  case NodeKind::Mesh: {
    std::vector<tsxVec3f> vertices;
    vertices.reserve(node.vertices.size());
    for (const Vec3& v : node.vertices)
      vertices.push_back(ToHost(v));
    // The host's copy is made first. Swapping with an empty vector releases the capacity too,
    // unlike clear(). Only the non-const instantiation compiles this step, so BuildScene and
    // AddNode leave the caller's vertices intact.
    if constexpr (!std::is_const_v<SceneNode>) std::vector<Vec3>().swap(node.vertices);
    made = host.CreatePolyhedron(node.name, vertices);
    if (!node.faces.empty()) host.SetFaces(made, node.faces);
    break;
  }
  case NodeKind::Group: {
    // Children are built first because CreateGroup takes their handles; they are never added at
    // top level themselves.
    std::vector<tsxSOBJ*> children;
    for (auto& child : node.children)
      children.push_back(BuildNode(host, child));
    made = host.CreateGroup(node.name, children);
    break;
  }
  case NodeKind::Light: made = host.CreateLight(node.name); break;
  case NodeKind::Camera: made = host.CreateCamera(node.name); break;
  case NodeKind::Marker: made = host.CreateMarker(node.name); break;
  }
  host.SetLocation(made, ToHost(node.location));
  // Scale and visibility are set only when they differ from a new node's defaults (scale 1,
  // visible), so a plain node makes fewer calls.
  if (node.scale != 1) host.SetScale(made, node.scale);
  if (!node.visible) host.SetVisible(made, false);
  if (node.script) host.GiveScript(made);
  for (const LocationKey& key : node.locationKeys)
    host.AddLocationKey(made, key.time, ToHost(key.location));
  if (!node.vertexKeys.empty()) host.GiveScript(made); // keys bring a script, as location keys do
  for (const VertexKey& key : node.vertexKeys)
    host.AddVertexKey(made, key.time, key.index, ToHost(key.position));
  return made;
}

// The sink sees meshes in walk order, parents first, because children are read recursively in the
// host's order with the same sink. Faces are always copied onto the node.
Node ReadNode(const standin::Control& host, tsxSOBJ* handle, const VertexSink& sink) {
  Node node;
  switch (host.Kind(handle)) {
  case standin::NodeKind::Polyhedron: node.kind = NodeKind::Mesh; break;
  case standin::NodeKind::Group: node.kind = NodeKind::Group; break;
  case standin::NodeKind::Light: node.kind = NodeKind::Light; break;
  case standin::NodeKind::Camera: node.kind = NodeKind::Camera; break;
  case standin::NodeKind::Marker: node.kind = NodeKind::Marker; break;
  }
  node.name = host.Name(handle);
  node.location = FromHost(host.Location(handle));
  node.scale = host.Scale(handle);
  node.visible = host.Visible(handle);
  node.script = host.HasScript(handle);
  for (const standin::LocationKey& key : host.LocationKeys(handle))
    node.locationKeys.push_back({key.time, FromHost(key.location)});
  for (const standin::VertexKey& key : host.VertexKeys(handle))
    node.vertexKeys.push_back({key.time, key.index, FromHost(key.position)});
  if (node.kind == NodeKind::Mesh) {
    const std::vector<tsxVec3f> vertices = host.Vertices(handle);
    // An empty sink counts as declining, so ReadScene without a sink keeps every mesh's vertices
    // on its node.
    node.block = sink ? sink(vertices) : std::nullopt;
    if (!node.block) {
      node.vertices.reserve(vertices.size());
      for (const tsxVec3f& v : vertices)
        node.vertices.push_back(FromHost(v));
    }
    node.faces = host.Faces(handle);
  }
  if (node.kind == NodeKind::Group) {
    for (tsxSOBJ* child : host.Children(handle))
      node.children.push_back(ReadNode(host, child, sink));
  }
  return node;
}

} // namespace

void CheckBuildable(const Scene& scene, const std::string& fileName) {
  for (std::size_t i = 0; i < scene.nodes.size(); ++i)
    CheckNode(scene.nodes[i], "nodes[" + std::to_string(i) + "]", fileName);
}

namespace {

// Instantiated for Scene and const Scene; `auto&` carries that constness down to BuildNode, which
// decides whether vertices are freed. Reset comes first, so the given frame rate is applied after
// it.
template <class SceneDescription> void Build(standin::Control& host, SceneDescription& scene) {
  host.Reset();
  if (scene.frameRate) host.SetFrameRate(*scene.frameRate);
  for (auto& node : scene.nodes)
    host.AddToScene(BuildNode(host, node));
}

} // namespace

void BuildScene(standin::Control& host, const Scene& scene) { Build(host, scene); }

void BuildSceneReleasingVertices(standin::Control& host, Scene& scene) { Build(host, scene); }

// Unlike BuildScene, it neither resets the host nor sets a frame rate, and it never frees the
// node's vertices.
tsxSOBJ* AddNode(standin::Control& host, const Node& node) {
  tsxSOBJ* made = BuildNode(host, node);
  host.AddToScene(made);
  return made;
}

Scene ReadScene(const standin::Control& host) { return ReadScene(host, VertexSink{}); }

Scene ReadScene(const standin::Control& host, const VertexSink& sink) {
  Scene scene;
  scene.frameRate = host.FrameRate();
  for (tsxSOBJ* handle : host.TopLevel())
    scene.nodes.push_back(ReadNode(host, handle, sink));
  return scene;
}

} // namespace qm::io
