/*
 * Builds a glTF model in memory and writes it as a binary .glb file. ModelBuilder appends every
 * accessor's data to one shared buffer and returns accessor indices. AddBaseMesh adds the mesh,
 * its node and the scene, AddTargets hangs morph targets on that mesh's first primitive, and for a
 * recording ExportAnimationGlb adds a weights animation aimed at node 0. The public exporters
 * check the shapes against the base before building anything, and Write goes through
 * WriteAtomically last, so bad input throws EExportError with nothing written.
 */
#include "io/gltf_export.h"

#include "io/atomic_file.h"
#include "io/mesh_geometry.h"
#include "io/number_text.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace qm::io {

namespace {

constexpr int kArrayBuffer = 34962;        // vertex attributes
constexpr int kElementArrayBuffer = 34963; // indices

// One binary buffer that the accessors point into, each part 4-byte aligned.
class ModelBuilder {
public:
  // Buffer 0 is created here because View always writes into model_.buffers[0].
  ModelBuilder() {
    model_.asset.version = "2.0";
    model_.asset.generator = "qmhost (Quillmere Morph)";
    model_.buffers.emplace_back();
  }

  // Adds `values` as one accessor of `type`, whose count is the number of floats over the
  // components per element (a VEC3 takes three). With withBounds, min and max are kept per
  // component, as glTF asks of POSITION accessors and animation inputs: values {1,5,2, 3,0,4} as
  // VEC3 give min (1,0,2) and max (3,5,4).
  int Floats(const std::vector<float>& values, int type, int target, bool withBounds) {
    const int components = tinygltf::GetNumComponentsInType(type);
    const int view = View(values.data(), values.size() * sizeof(float), target);
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.count = values.size() / static_cast<std::size_t>(components);
    accessor.type = type;
    if (withBounds) {
      accessor.minValues.assign(components, std::numeric_limits<double>::infinity());
      accessor.maxValues.assign(components, -std::numeric_limits<double>::infinity());
      for (std::size_t i = 0; i < values.size(); ++i) {
        double& low = accessor.minValues[i % components];
        double& high = accessor.maxValues[i % components];
        low = std::min(low, static_cast<double>(values[i]));
        high = std::max(high, static_cast<double>(values[i]));
      }
    }
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

  // Flattens each vector to x, y, z in order and stores them as a VEC3 vertex-attribute accessor.
  int Vectors(const std::vector<Vec3>& vectors, bool withBounds) {
    std::vector<float> values;
    values.reserve(vectors.size() * 3);
    for (const Vec3& v : vectors)
      values.insert(values.end(), v.begin(), v.end());
    return Floats(values, TINYGLTF_TYPE_VEC3, kArrayBuffer, withBounds);
  }

  // Three unsigned 32-bit indices per triangle as a scalar accessor, so count is three times the
  // triangle count.
  int Indices(const std::vector<Triangle>& triangles) {
    std::vector<std::uint32_t> values;
    for (const Triangle& t : triangles)
      values.insert(values.end(), t.begin(), t.end());
    const int view =
        View(values.data(), values.size() * sizeof(std::uint32_t), kElementArrayBuffer);
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    accessor.count = values.size();
    accessor.type = TINYGLTF_TYPE_SCALAR;
    model_.accessors.push_back(accessor);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

  tinygltf::Model& Model() { return model_; }

private:
  // Copies `size` bytes to the end of the shared buffer and records a view over exactly them; the
  // zero padding after it keeps the next view's offset a multiple of 4, as glTF requires for float
  // and 32-bit index data.
  int View(const void* data, std::size_t size, int target) {
    std::vector<unsigned char>& bytes = model_.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = size;
    view.target = target;
    bytes.resize(bytes.size() + size);
    std::memcpy(bytes.data() + view.byteOffset, data, size);
    while (bytes.size() % 4 != 0)
      bytes.push_back(0);
    model_.bufferViews.push_back(view);
    return static_cast<int>(model_.bufferViews.size()) - 1;
  }

  tinygltf::Model model_;
};

void CheckVertices(const std::vector<Vec3>& vertices, const std::string& what,
                   const std::string& path) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    for (float coordinate : vertices[i]) {
      if (!std::isfinite(coordinate))
        throw EExportError(path + ": " + what + ", vertex " + std::to_string(i) +
                           ": not a finite number, which glTF cannot hold");
    }
  }
}

// A shape must pair vertex for vertex with the base, because AddTargets subtracts by index.
void CheckShape(const ExportMesh& base, const std::vector<Vec3>& vertices, const std::string& what,
                const std::string& path) {
  if (vertices.size() != base.vertices.size())
    throw EExportError(path + ": " + what + " has " + std::to_string(vertices.size()) +
                       " vertices, the base mesh \"" + base.name + "\" " +
                       std::to_string(base.vertices.size()));
  CheckVertices(vertices, what, path);
}

// The base mesh as one primitive in the model, with a node for it in the scene.
// Returns the mesh's index.
int AddBaseMesh(ModelBuilder& builder, const ExportMesh& base, const std::string& path) {
  if (base.vertices.empty())
    throw EExportError(path + ": the mesh \"" + base.name + "\" has no vertices");
  CheckVertices(base.vertices, "the base mesh \"" + base.name + "\"", path);
  // Corners are checked before Triangulate casts them to unsigned and before VertexNormals looks
  // vertices up by them, so a bad face fails here as an export error naming the mesh.
  for (const Face& face : base.faces) {
    for (int corner : face) {
      if (corner < 0 || static_cast<std::size_t>(corner) >= base.vertices.size())
        throw EExportError(path + ": the mesh \"" + base.name +
                           "\" has a face outside its vertices");
    }
  }
  tinygltf::Model& model = builder.Model();
  tinygltf::Primitive primitive;
  primitive.attributes["POSITION"] = builder.Vectors(base.vertices, true);
  const std::vector<Triangle> triangles = Triangulate(base.faces);
  // Triangulate yields nothing when every face has fewer than three corners, or when there are no
  // faces.
  if (triangles.empty()) {
    primitive.mode = TINYGLTF_MODE_POINTS; // a mesh without faces is a cloud of points
  } else {
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["NORMAL"] =
        builder.Vectors(VertexNormals(base.vertices, triangles), false);
    primitive.indices = builder.Indices(triangles);
  }
  tinygltf::Mesh mesh;
  mesh.name = base.name;
  mesh.primitives.push_back(primitive);
  model.meshes.push_back(mesh);

  // One node, one scene holding it, and defaultScene 0; the recording's animation channel relies
  // on this node being node 0.
  tinygltf::Node node;
  node.name = base.name;
  node.mesh = static_cast<int>(model.meshes.size()) - 1;
  model.nodes.push_back(node);
  tinygltf::Scene scene;
  scene.nodes.push_back(static_cast<int>(model.nodes.size()) - 1);
  model.scenes.push_back(scene);
  model.defaultScene = 0;
  return node.mesh;
}

// Adds the shapes as morph targets of the mesh (their positions less the base's)
// with their names in the mesh's extras, where engines and modelling tools look.
void AddTargets(ModelBuilder& builder, int meshIndex, const ExportMesh& base,
                const std::vector<MorphShape>& shapes) {
  tinygltf::Value::Array names;
  for (const MorphShape& shape : shapes) {
    // Each target is stored as its offset from the base: base (1, 2, 3) and shape (1, 2.5, 3) give
    // (0, 0.5, 0).
    std::vector<Vec3> deltas(base.vertices.size());
    for (std::size_t i = 0; i < deltas.size(); ++i) {
      for (int k = 0; k < 3; ++k)
        deltas[i][k] = shape.vertices[i][k] - base.vertices[i][k];
    }
    // Bounds are written because glTF asks for min and max on morph target POSITION accessors as
    // well.
    const int accessor = builder.Vectors(deltas, true);
    builder.Model().meshes[static_cast<std::size_t>(meshIndex)].primitives[0].targets.push_back(
        {{"POSITION", accessor}});
    names.emplace_back(shape.name);
  }
  // Read the mesh only now: adding accessors does not move meshes, but this keeps
  // the reference clear of any growth above.
  tinygltf::Mesh& mesh = builder.Model().meshes[static_cast<std::size_t>(meshIndex)];
  // One weight per target, all 0, so the mesh shows as the base until the weights change.
  mesh.weights.assign(shapes.size(), 0.0);
  tinygltf::Value::Object extras;
  extras["targetNames"] = tinygltf::Value(names);
  mesh.extras = tinygltf::Value(extras);
}

// A false return from the writer becomes EExportError inside the callback, so WriteAtomically
// removes the temporary file and leaves the destination as it was; the flags ask for a binary file
// with the buffer embedded and no pretty-printing.
void Write(tinygltf::Model& model, const std::string& path) {
  WriteAtomically<EExportError>(path, [&](const std::string& temporary) {
    tinygltf::TinyGLTF writer;
    if (!writer.WriteGltfSceneToFile(&model, temporary, false, true, false, true))
      throw EExportError(path + ": cannot be written");
  });
}

} // namespace

void ExportSetupGlb(const ExportMesh& base, const std::vector<MorphShape>& targets,
                    const std::string& path) {
  // Every target is checked before the model is built, so the first mismatch throws before
  // anything is written.
  for (const MorphShape& target : targets)
    CheckShape(base, target.vertices, "the target \"" + target.name + "\"", path);
  ModelBuilder builder;
  const int mesh = AddBaseMesh(builder, base, path);
  // With no targets, the mesh gets no weights and no targetNames extras.
  if (!targets.empty()) AddTargets(builder, mesh, base, targets);
  Write(builder.Model(), path);
}

void ExportAnimationGlb(const ExportMesh& base, const std::vector<RecordedFrame>& frames,
                        float frameRate, const std::string& path) {
  if (frames.empty())
    throw EExportError(path + ": the mesh \"" + base.name + "\" has no vertex keys to export");
  // Written as !(frameRate > 0) so that NaN is refused too.
  if (!(frameRate > 0) || !std::isfinite(frameRate))
    throw EExportError(path + ": the frame rate must be above 0");
  std::vector<MorphShape> shapes;
  std::vector<float> times;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const float frame = frames[i].frame;
    if (!std::isfinite(frame) || frame < 0)
      throw EExportError(path + ": a key at frame " + FloatText(frame) + ": glTF times start at 0");
    // Strictly ascending, so two keys at the same frame are refused.
    if (i > 0 && !(frame > frames[i - 1].frame))
      throw EExportError(path + ": the frames must ascend");
    shapes.push_back({"frame " + FloatText(frame), frames[i].vertices});
    CheckShape(base, frames[i].vertices, "frame " + FloatText(frame), path);
    // Key times are seconds: frame 25 at a rate of 25 gives 1.0.
    times.push_back(frame / frameRate);
  }

  ModelBuilder builder;
  const int mesh = AddBaseMesh(builder, base, path);
  AddTargets(builder, mesh, base, shapes);

  // At key i the weights are 1 for target i and 0 for every other, so linear
  // interpolation between keys i and i + 1 moves each vertex in a straight line
  // from frame i's position to frame i + 1's, as the host interpolates vertex keys.
  std::vector<float> weights(frames.size() * frames.size(), 0.0f);
  // Row i holds key i's weight for each target: with 3 frames the output has 9 floats and key 1
  // reads (0, 1, 0), so the mesh is the base plus frame 1's offsets, which is frame 1's vertices.
  for (std::size_t i = 0; i < frames.size(); ++i)
    weights[i * frames.size() + i] = 1.0f;
  tinygltf::AnimationSampler sampler;
  // Target 0 marks these views as neither of the two buffer kinds above, since animation data is
  // no vertex attribute or index.
  sampler.input = builder.Floats(times, TINYGLTF_TYPE_SCALAR, 0, true);
  sampler.output = builder.Floats(weights, TINYGLTF_TYPE_SCALAR, 0, false);
  sampler.interpolation = "LINEAR";
  tinygltf::AnimationChannel channel;
  channel.sampler = 0;
  // Node 0 is the base mesh's node, and sampler 0 is the only sampler.
  channel.target_node = 0;
  channel.target_path = "weights";
  tinygltf::Animation animation;
  animation.name = base.name + " recorded";
  animation.samplers.push_back(sampler);
  animation.channels.push_back(channel);
  builder.Model().animations.push_back(animation);
  Write(builder.Model(), path);
}

} // namespace qm::io
