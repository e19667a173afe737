// The artist's workflow that scripts/demo.sh runs, on the sample head: part 1 builds
// and records a set-up and saves the scene; part 2, in a fresh qmhost process, loads
// the scene and the set-up through the chooser, checks it, saves again, exports both
// glTF files and draws the contact sheet. Both parts run once per test process.
#include "io/scene_file.h"
#include "io/scene_json.h"

#include "program_run.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <tiny_gltf.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace qm {
namespace {

// Both program runs happen once, in SetUpTestSuite, and every test only reads their stored results
// and the files they wrote. The state is static because the suite hooks are static, so it is held
// through raw pointers that TearDownTestSuite deletes.
class DemoWorkflow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The process id in the folder name keeps concurrent test processes apart. The remove_all
    // clears anything a process with the same id left behind.
    folder_ = new std::filesystem::path(std::filesystem::path(QM_SCENARIO_WORK_DIR) /
                                        ("workflow-" + std::to_string(getpid())));
    std::filesystem::remove_all(*folder_);
    std::filesystem::create_directories(*folder_ / "build/demo");
    // Every command first changes into the folder, so the scripts' relative paths such as
    // build/demo/... land inside it. Each path is single-quoted for the shell, and the module path
    // is qmhost's first argument.
    const std::string qmhost =
        "cd '" + folder_->string() + "' && '" + QMHOST_PATH + "' '" + QM_MODULE_PATH + "' ";
    const std::string scenarios = QM_SCENARIOS_DIR;
    part1_ = new test::ProgramRun(
        test::RunProgram(qmhost + "--script '" + scenarios + "/head-workflow.qms' 2>&1"));
    // Part 2 loads the scene that part 1 saved, so the two runs must stay in this order. Both runs
    // use 2>&1 so that the host's messages are captured in the output.
    part2_ = new test::ProgramRun(test::RunProgram(qmhost +
                                                   "--scene build/demo/head-scene.json --script '" +
                                                   scenarios + "/head-reload.qms' 2>&1"));
  }
  static void TearDownTestSuite() {
    // The folder is kept when a test failed, so its files can be inspected.
    if (!HasFailure()) std::filesystem::remove_all(*folder_);
    delete part1_;
    delete part2_;
    delete folder_;
  }
  static std::filesystem::path Output(const std::string& name) {
    return *folder_ / "build/demo" / name;
  }

  static std::filesystem::path* folder_;
  static test::ProgramRun* part1_;
  static test::ProgramRun* part2_;
};

std::filesystem::path* DemoWorkflow::folder_ = nullptr;
test::ProgramRun* DemoWorkflow::part1_ = nullptr;
test::ProgramRun* DemoWorkflow::part2_ = nullptr;

TEST_F(DemoWorkflow, BothPartsRunToTheEndAndSayWhereTheirOutputsAre) {
  EXPECT_EQ(part1_->status, 0) << part1_->output;
  EXPECT_EQ(part2_->status, 0) << part2_->output;
  // The host lists each file it wrote, relative to the folder, under a count line.
  EXPECT_NE(part1_->output.find("host: wrote 1 file\n  build/demo/head-scene.json (scene)\n"),
            std::string::npos);
  EXPECT_NE(part2_->output.find("host: wrote 4 files\n"
                                "  build/demo/head-scene-reloaded.json (scene)\n"
                                "  build/demo/head-animation.glb (glTF, the recorded animation "
                                "of HeadMorph)\n"
                                "  build/demo/head-setup.glb (glTF, the morph set-up)\n"
                                "  build/demo/head-sheet.png (PNG, the contact sheet)\n"),
            std::string::npos)
      << part2_->output;
  // Any "message:" in the output means a message box was shown during the run.
  EXPECT_EQ(part1_->output.find("message:"), std::string::npos) << "no message box came up";
  EXPECT_EQ(part2_->output.find("message:"), std::string::npos) << "no message box came up";
}

TEST_F(DemoWorkflow, TheSceneLoadedInAFreshProcessSavesAsTheSameFile) {
  const std::string saved = io::ReadTextFile(Output("head-scene.json").string());
  ASSERT_FALSE(saved.empty());
  // The reloaded scene must be byte-identical to the first save.
  EXPECT_TRUE(saved == io::ReadTextFile(Output("head-scene-reloaded.json").string()))
      << "the captions, weight keys and vertex keys came back byte for byte";

  // What the saved scene holds: the set-up's keys as edited, the recording.
  const io::Scene scene = io::ParseSceneJson(saved, "head-scene.json");
  const io::Node* morph = nullptr;
  const io::Node* setup = nullptr;
  for (const io::Node& node : scene.nodes) {
    if (node.name == "HeadMorph") morph = &node;
    if (node.name == "QM-Morph") setup = &node;
  }
  ASSERT_NE(morph, nullptr);
  ASSERT_NE(setup, nullptr);
  std::set<float> frames;
  for (const io::VertexKey& key : morph->vertexKeys)
    frames.insert(key.time);
  // Only five distinct key times may appear across all vertex keys.
  EXPECT_EQ(frames, (std::set<float>{0, 12, 24, 36, 60}));
  // One key per vertex per frame: with five frames, a 3-vertex mesh holds 15 keys.
  EXPECT_EQ(morph->vertexKeys.size(), 5 * morph->vertices.size()) << "every vertex at each frame";
  // The set-up node has 20 channel children, and their order is checked by index.
  ASSERT_EQ(setup->children.size(), 20u);
  EXPECT_EQ(setup->children[5].name, "Ch5-JawOpen");
  EXPECT_EQ(setup->children[5].locationKeys, (std::vector<io::LocationKey>{{36, {0, 0, 100}}}));
  EXPECT_TRUE(setup->children[4].locationKeys.empty()) << "the brows' key was removed";
  EXPECT_EQ(setup->children[2].locationKeys, (std::vector<io::LocationKey>{{60, {0, 0, 70}}}));
}

TEST_F(DemoWorkflow, TheGltfFilesPassTheValidatorAndHoldTheRecording) {
#ifdef QM_GLTF_VALIDATOR
  const test::ProgramRun validated = test::RunProgram(
      std::string(QM_GLTF_VALIDATOR) + " '" + Output("head-animation.glb").string() + "' '" +
      Output("head-setup.glb").string() + "' 2>&1");
  EXPECT_EQ(validated.status, 0) << validated.output;
  EXPECT_NE(validated.output.find("head-animation.glb: 0 errors"), std::string::npos)
      << validated.output;
#else
  GTEST_SKIP() << "the glTF validator is not installed (scripts/setup.sh installs it)";
#endif
}

TEST_F(DemoWorkflow, TheGltfRecordingKeysItsFramesInSecondsAndTheSetUpNamesItsTargets) {
  tinygltf::TinyGLTF reader;
  std::string error, warning;
  tinygltf::Model animation;
  ASSERT_TRUE(reader.LoadBinaryFromFile(&animation, &error, &warning,
                                        Output("head-animation.glb").string()))
      << error;
  ASSERT_EQ(animation.animations.size(), 1u);
  // The first sampler's input accessor holds the key times.
  const tinygltf::Accessor& input = animation.accessors.at(
      static_cast<std::size_t>(animation.animations[0].samplers.at(0).input));
  EXPECT_EQ(input.count, 5u);
  // glTF keys its times in seconds: frame 60 at 24 frames a second is 2.5.
  EXPECT_DOUBLE_EQ(input.maxValues.at(0), 60.0 / 24) << "frame 60 at 24 frames a second";
  EXPECT_EQ(animation.nodes.at(0).name, "HeadMorph");

  tinygltf::Model setup;
  ASSERT_TRUE(
      reader.LoadBinaryFromFile(&setup, &error, &warning, Output("head-setup.glb").string()))
      << error;
  // The morph-target names are read from the mesh's extras; there must be six.
  const tinygltf::Value& names = setup.meshes.at(0).extras.Get("targetNames");
  ASSERT_EQ(names.ArrayLen(), 6u);
  EXPECT_EQ(names.Get(0).Get<std::string>(), "Smile");
  EXPECT_EQ(names.Get(5).Get<std::string>(), "Pucker");
}

TEST_F(DemoWorkflow, TheContactSheetShowsTwelvePicturesInThreeRows) {
  int width = 0, height = 0, channels = 0;
  // The image is decoded with three channels only to prove that it loads and to get its size; the
  // pixels are freed at once.
  unsigned char* pixels =
      stbi_load(Output("head-sheet.png").string().c_str(), &width, &height, &channels, 3);
  ASSERT_NE(pixels, nullptr);
  stbi_image_free(pixels);
  // The width is four 320-pixel pictures, each with 8 pixels, plus 8 more, which makes 1320. The
  // height must exceed three picture rows.
  EXPECT_EQ(width, 8 + 4 * (320 + 8));
  EXPECT_GT(height, 3 * 320);
  EXPECT_NE(part2_->output.find("render build/demo/head-sheet.png: 12 pictures"),
            std::string::npos);
}

} // namespace
} // namespace qm
