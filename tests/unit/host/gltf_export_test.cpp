// glTF export: what the two encodings hold when read back, the Khronos validator's
// verdict on them, and exports that cannot be made (no file written, none spoilt).
#include "io/gltf_export.h"

#include "program_run.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace qm::io {
namespace {

class GltfExport : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder name holds the process id and the test name, so parallel runs and different tests
    // never share files. Leftovers from an earlier run are removed first.
    folder_ = std::filesystem::temp_directory_path() /
              ("qm-gltf-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  static tinygltf::Model Read(const std::string& path) {
    tinygltf::Model model;
    tinygltf::TinyGLTF reader;
    std::string error, warning;
    // Reads the binary (GLB) encoding. A failed load is recorded, but an empty model is still
    // returned, so later checks fail on it.
    EXPECT_TRUE(reader.LoadBinaryFromFile(&model, &error, &warning, path)) << error;
    return model;
  }

  // The floats an accessor holds (tightly packed, as the exporter writes them).
  static std::vector<float> Floats(const tinygltf::Model& model, int index) {
    // The value count is the accessor's count times its component count, e.g. 5 VEC3 positions
    // give 15 floats. They are copied from buffer 0 at the view offset plus the accessor offset;
    // any byte stride is ignored.
    const tinygltf::Accessor& accessor = model.accessors.at(static_cast<std::size_t>(index));
    const tinygltf::BufferView& view =
        model.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
    const std::size_t count =
        accessor.count * static_cast<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type));
    std::vector<float> values(count);
    std::memcpy(values.data(),
                model.buffers.at(0).data.data() + view.byteOffset + accessor.byteOffset,
                count * sizeof(float));
    return values;
  }

  // A quad of two triangles and a triangle fan of a pentagon's worth: polygons of
  // four and three corners.
  static ExportMesh Quad() {
    // Five vertices: face {0, 1, 2, 3} is the four-cornered polygon, and face {3, 2, 4} the
    // three-cornered one.
    return {"Quad",
            {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5f, 2, 0}},
            {{0, 1, 2, 3}, {3, 2, 4}}};
  }

  std::filesystem::path folder_;
};

TEST_F(GltfExport, SetUpIsTheBaseMeshWithNamedTargetsOfItsDeltas) {
  const ExportMesh base = Quad();
  std::vector<Vec3> raised = base.vertices;
  raised[2][2] = 0.5f;
  std::vector<Vec3> moved = base.vertices;
  moved[4] = {0.25f, 2.5f, -0.1f};
  ExportSetupGlb(base, {{"Raise", raised}, {"Move Tip", moved}}, Path("setup.glb"));

  const tinygltf::Model model = Read(Path("setup.glb"));
  ASSERT_EQ(model.meshes.size(), 1u);
  const tinygltf::Mesh& mesh = model.meshes[0];
  EXPECT_EQ(mesh.name, "Quad");
  EXPECT_EQ(model.nodes.at(0).name, "Quad");
  // One zero weight for each of the two targets, so the mesh shows its base shape unless animated.
  EXPECT_EQ(mesh.weights, (std::vector<double>{0, 0}));
  ASSERT_TRUE(mesh.extras.Has("targetNames"));
  EXPECT_EQ(mesh.extras.Get("targetNames").Get(1).Get<std::string>(), "Move Tip");
  const tinygltf::Primitive& primitive = mesh.primitives.at(0);
  EXPECT_EQ(primitive.mode, TINYGLTF_MODE_TRIANGLES);
  // Polygons are triangulated: the quad gives 2 triangles and the triangle 1, so there are 3 × 3 =
  // 9 indices.
  EXPECT_EQ(model.accessors.at(static_cast<std::size_t>(primitive.indices)).count, 9u)
      << "a quad and a triangle make three triangles";
  ASSERT_EQ(primitive.targets.size(), 2u);
  const std::vector<float> positions = Floats(model, primitive.attributes.at("POSITION"));
  const std::vector<float> deltas = Floats(model, primitive.targets[1].at("POSITION"));
  for (std::size_t i = 0; i < positions.size(); ++i)
    EXPECT_EQ(positions[i] + deltas[i], moved[i / 3][i % 3]) << i;
  const std::vector<float> normals = Floats(model, primitive.attributes.at("NORMAL"));
  for (std::size_t v = 0; v < normals.size(); v += 3)
    EXPECT_FLOAT_EQ(normals[v + 2], 1.0f) << "a flat mesh in the xy plane faces +z";
}

TEST_F(GltfExport, RecordingGivesTheKeyedMeshAtEveryKeyAndInterpolatesLinearly) {
  const ExportMesh base = Quad();
  std::vector<RecordedFrame> frames;
  for (float frame : {0.0f, 10.0f, 25.0f}) {
    std::vector<Vec3> vertices = base.vertices;
    for (Vec3& v : vertices)
      v[2] = frame * 0.1f + v[0] * 0.3f;
    frames.push_back({frame, vertices});
  }
  ExportAnimationGlb(base, frames, 25, Path("recorded.glb"));

  const tinygltf::Model model = Read(Path("recorded.glb"));
  ASSERT_EQ(model.animations.size(), 1u);
  const tinygltf::Animation& animation = model.animations[0];
  ASSERT_EQ(animation.channels.size(), 1u);
  EXPECT_EQ(animation.channels[0].target_path, "weights");
  EXPECT_EQ(animation.channels[0].target_node, 0);
  const tinygltf::AnimationSampler& sampler = animation.samplers.at(0);
  EXPECT_EQ(sampler.interpolation, "LINEAR");
  // The key times are frame / 25: 0, 10 / 25 = 0.4 and 25 / 25 = 1.
  EXPECT_EQ(Floats(model, sampler.input), (std::vector<float>{0, 0.4f, 1.0f}))
      << "frames in seconds at 25 frames a second";
  // Each key gets its own target, and the weights at key f are 1 for target f and 0 for the
  // others. LINEAR interpolation therefore blends two neighbouring keyed shapes between keys.
  EXPECT_EQ(Floats(model, sampler.output), (std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1}));

  // What a viewer shows: the base plus each target's delta times its weight.
  const tinygltf::Primitive& primitive = model.meshes.at(0).primitives.at(0);
  const std::vector<float> positions = Floats(model, primitive.attributes.at("POSITION"));
  for (std::size_t f = 0; f < frames.size(); ++f) {
    // Target f's deltas added to the base must give frame f's vertices, within 1e-6 for float
    // rounding.
    const std::vector<float> deltas = Floats(model, primitive.targets.at(f).at("POSITION"));
    for (std::size_t i = 0; i < positions.size(); ++i)
      EXPECT_NEAR(positions[i] + deltas[i], frames[f].vertices[i / 3][i % 3], 1e-6f)
          << f << " " << i;
  }
  // Targets are named after their key frames, so the third target, keyed at frame 25, is "frame
  // 25".
  EXPECT_EQ(model.meshes[0].extras.Get("targetNames").Get(2).Get<std::string>(), "frame 25");
}

TEST_F(GltfExport, BothEncodingsPassTheKhronosValidator) {
#ifdef QM_GLTF_VALIDATOR
  const ExportMesh base = Quad();
  std::vector<Vec3> moved = base.vertices;
  moved[2] = {1.5f, 1.25f, 0.5f};
  ExportSetupGlb(base, {{"Moved", moved}}, Path("setup.glb"));
  ExportAnimationGlb(base, {{0, base.vertices}, {12, moved}}, 24, Path("recorded.glb"));
  // A mesh with vertices but no faces must also export to a valid file.
  ExportSetupGlb({"Points", {{0, 0, 0}, {1, 2, 3}}, {}}, {}, Path("points.glb"));
  const auto validate = [](const std::vector<std::string>& files) {
    std::string command = QM_GLTF_VALIDATOR;
    for (const std::string& file : files)
      command += " '" + file + "'";
    return test::RunProgram(command + " 2>&1");
  };
  const test::ProgramRun run =
      validate({Path("setup.glb"), Path("recorded.glb"), Path("points.glb")});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("recorded.glb: 0 errors"), std::string::npos) << run.output;

  // The validator does find errors: a file cut short fails.
  std::ofstream(Path("cut.glb"), std::ios::binary) << std::string("glTF\x02\0\0\0\x40\0\0\0", 12);
  EXPECT_NE(validate({Path("cut.glb")}).status, 0);
#else
  GTEST_SKIP() << "the glTF validator is not installed (scripts/setup.sh installs it)";
#endif
}

TEST_F(GltfExport, WhatCannotBeExportedIsRefusedAndLeavesAnOldFileAlone) {
  const std::string old = Path("old.glb");
  // The file holds text rather than glTF; it must be left as it is after every refused export.
  std::ofstream(old) << "old content";
  const ExportMesh base = Quad();
  std::vector<Vec3> shorter = base.vertices;
  // Four vertices against the base mesh's five.
  shorter.pop_back();
  std::vector<Vec3> broken = base.vertices;
  // A NaN at vertex 1 of the target.
  broken[1][0] = std::nanf("");
  struct Case {
    std::function<void()> run;
    std::string error;
  };
  const Case cases[] = {
      {[&] { ExportAnimationGlb(base, {}, 30, old); }, "has no vertex keys to export"},
      {[&] {
         ExportAnimationGlb(base, {{0, shorter}}, 30, old);
       },
       "frame 0 has 4 vertices, the base mesh \"Quad\" 5"},
      {[&] {
         ExportAnimationGlb(base, {{-5, base.vertices}}, 30, old);
       },
       "a key at frame -5: glTF times start at 0"},
      {[&] {
         // Two keys at the same frame are refused, so the frames must strictly ascend.
         ExportAnimationGlb(base, {{5, base.vertices}, {5, base.vertices}}, 30, old);
       },
       "the frames must ascend"},
      {[&] {
         ExportSetupGlb(base, {{"Broken", broken}}, old);
       },
       "the target \"Broken\", vertex 1: not a finite number"},
      {[&] {
         ExportSetupGlb({"Empty", {}, {}}, {}, old);
       },
       "the mesh \"Empty\" has no vertices"},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases still run.
      ADD_FAILURE() << c.error;
    } catch (const EExportError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
      // Each message starts with the target path and ": ".
      EXPECT_TRUE(std::string(error.what()).starts_with(old + ": ")) << error.what();
    }
  }
  std::ifstream file(old);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "old content");
  // A missing parent folder makes the export fail with EExportError.
  EXPECT_THROW(ExportSetupGlb(base, {}, Path("no-folder/x.glb")), EExportError);
  // The folder holds only old.glb: no refused export left a new or partial file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1)
      << "only the old file";
}

} // namespace
} // namespace qm::io
