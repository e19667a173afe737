// A Scene and the stand-in host: building one in the host through its control
// interface, and reading the host's scene back as it stands.
#pragma once

#include "api/standin_control.h"
#include "io/scene_description.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::io {

// Refuses what the host cannot build, naming the place: vertex keys on a node that
// is not a mesh, or for a vertex the mesh does not have. Everything else that a saved
// scene records (scale, visibility, scripts, keys) is built back as it was.
// `fileName` prefixes the message.
void CheckBuildable(const Scene& scene, const std::string& fileName);

// Replaces the host's scene with `scene`: resets the host (selection, time, frame
// rate, call log and faults too), sets the frame rate if given, then builds the
// nodes in order and adds them at top level. Call CheckBuildable first.
void BuildScene(standin::Control& host, const Scene& scene);

// BuildScene that frees each mesh's vertices in `scene` once the host holds them.
void BuildSceneReleasingVertices(standin::Control& host, Scene& scene);

// Builds `node` (with its children) and appends it at the host's top level, beside
// what is there. Returns its handle.
tsxSOBJ* AddNode(standin::Control& host, const Node& node);

// The host's scene as it stands: frame rate and top-level nodes, each with its
// location, scale, visibility, script, keys, vertices and children.
Scene ReadScene(const standin::Control& host);

// Takes a mesh's vertices as they are read; a block means that it has stored them and
// that the node holds the block in their place. Nothing leaves them on the node.
using VertexSink = std::function<std::optional<VertexBlock>(const std::vector<tsxVec3f>&)>;

// ReadScene, offering each mesh's vertices to `sink` (meshes in the order of a walk,
// parents before children), so that a large scene is never held twice.
Scene ReadScene(const standin::Control& host, const VertexSink& sink);

} // namespace qm::io
