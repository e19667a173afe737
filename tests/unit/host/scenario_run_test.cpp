// Scenario runs: the host steps and checks of a script, run in this process with a
// small plug-in module, and qmhost's --script from the command line with its exit
// status.
#include "app/host_steps.h"
#include "app/session.h"

#include "program_run.h"
#include "standin_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm::host {
namespace {

class ScenarioRun : public standin::testing::StandinTest {
protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The folder name carries the process id and the test name, so tests never share files.
    // Removing it first clears anything left from an earlier run.
    folder_ = std::filesystem::temp_directory_path() /
              ("qm-scenario-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "scenes");
    // Two top-level meshes share the name Face, the second with no vertices, and the marker Eye
    // sits inside the group Rig. The steps below rely on this: a name lookup finds the first
    // match, and a nested node is not top-level.
    Write("scenes/two.json", R"({"nodes": [
      {"kind": "mesh", "name": "Face", "vertices": [[0.1, -2, 3], [1e-06, 0, -0.5]]},
      {"kind": "group", "name": "Rig", "children": [{"kind": "marker", "name": "Eye"}]},
      {"kind": "marker", "name": "Lamp"},
      {"kind": "mesh", "name": "Face", "vertices": []}]})");
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    StandinTest::TearDown();
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    // Binary mode writes the text byte for byte, with no newline translation.
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  // Runs `text` as the script folder/s.qms with the small plug-in module; returns
  // what the session printed after the registration.
  std::string Run(const std::string& text) {
    // The module is loaded afresh on every Run, but host() is the fixture's, so the scene carries
    // over between Runs unless a test calls Reset.
    PluginModule module(FAKE_PLUGIN_PATH);
    std::ostringstream out;
    outcome_ = RunSession(module, ParseScript(text, Path("s.qms")), host(), out);
    const std::string printed = out.str();
    // Drops everything up to the end of the "  values:" line, so only what the steps printed after
    // registration is returned.
    return printed.substr(printed.find('\n', printed.find("  values:")) + 1);
  }

  std::filesystem::path folder_;
  SessionOutcome outcome_;
};

TEST_F(ScenarioRun, HostStepsLoadSelectPrintAndSaveTheScene) {
  const std::string output = Run("scene scenes/two.json\n"
                                 "select Face\n"
                                 "print-mesh Face\n"
                                 "print-scene\n"
                                 "save " +
                                 Path("saved.json") + "\n");
  // Vertices print in shortest form (1e-06, not 0.000001). Both Face meshes are listed, and select
  // takes the first.
  EXPECT_EQ(output, "scene scenes/two.json: 4 top-level nodes\n"
                    "select Face: done\n"
                    "print-mesh Face: 2 vertices\n"
                    "  0.1 -2 3\n"
                    "  1e-06 0 -0.5\n"
                    "print-scene: 4 top-level nodes\n"
                    "  mesh Face (2 vertices)\n"
                    "  group Rig (1 child)\n"
                    "  marker Lamp\n"
                    "  mesh Face (0 vertices)\n"
                    "save " +
                        Path("saved.json") + ": done\n" + "host: wrote 1 file\n  " +
                        Path("saved.json") + " (scene)\n");
  EXPECT_FALSE(outcome_.failed);
  EXPECT_EQ(host().Selection(), host().TopLevel()[0]) << "the first node of the name";
  EXPECT_TRUE(std::filesystem::exists(Path("saved.json")));
}

TEST_F(ScenarioRun, SavingAMeshLargeEnoughForAVertexFileListsThatFileToo) {
  // 70,000 vertices are enough for the save to put them in a separate binary file next to the
  // scene.
  host().AddToScene(host().CreatePolyhedron("Big", std::vector<tsxVec3f>(70000, {1, 2, 3})));
  const std::string output = Run("save " + Path("big.json") + "\n");
  EXPECT_FALSE(outcome_.failed) << output;
  EXPECT_EQ(output, "save " + Path("big.json") + ": done, vertices in " +
                        Path("big.json.vertices") + "\nhost: wrote 2 files\n  " + Path("big.json") +
                        " (scene)\n  " + Path("big.json.vertices") +
                        " (the scene's vertices, binary)\n");
  EXPECT_TRUE(std::filesystem::exists(Path("big.json.vertices")));
}

TEST_F(ScenarioRun, EditingStepsChangeTheSceneAsAUserWouldAndChecksReadIt) {
  Write("quad.obj", "o Quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
  // Keys at 0 (z 10) and 10 (z 50) become keys at 0 and 20 after key-move. At frame 15, z = 10 +
  // 40 · 15/20 = 40. "expect" on the next line checks a line the key-move step printed.
  const std::string output = Run("scene scenes/two.json\n"
                                 "import quad.obj\n"
                                 "expect mesh Quad (4 vertices, 1 face)\n"
                                 "rename Lamp -> Sun Lamp\n"
                                 "delete Face\n"
                                 "expect-node Sun Lamp\n"
                                 "expect-visible yes Eye\n"
                                 "frame-rate 24\n"
                                 "key-put 0 0 0 10 Eye\n"
                                 "key-put 10 0 0 50 Eye\n"
                                 "key-move 10 20 Eye\n"
                                 "expect key-move 10 20 Eye: 2 location keys\n"
                                 "frame 15\n"
                                 "expect-location 0 0 40 Eye\n"
                                 "key-remove 0 Eye\n"
                                 "expect-keys 1 location Eye\n"
                                 "expect-vertex 2 1 1 0 Quad\n"
                                 "expect-keys 0 vertex Quad\n"
                                 "print-scene\n");
  EXPECT_FALSE(outcome_.failed) << output;
  // The imported Quad comes after the nodes the scene already had.
  EXPECT_NE(output.find("print-scene: 4 top-level nodes\n"
                        "  group Rig (1 child)\n"
                        "  marker Sun Lamp\n"
                        "  mesh Face (0 vertices)\n"
                        "  mesh Quad (4 vertices)\n"),
            std::string::npos)
      << "the first Face went; the other nodes kept their order\n"
      << output;
  EXPECT_EQ(host().FrameRate(), 24.0f);
  EXPECT_EQ(host().ActiveTime(), 15.0f);
}

TEST_F(ScenarioRun, PlayRunsTheActiveTimeThroughTheKeysAndShowsTheMeshBetweenThem) {
  tsxSOBJ* mesh = host().CreatePolyhedron("M", {{0, 0, 0}, {5, 5, 5}});
  host().AddToScene(mesh);
  // Vertex keys as the plug-in records them: vertex 0 at frames 0 and 10.
  tsxSOBJ* lamp = host().CreateMarker("L");
  host().AddToScene(lamp);
  host().AddLocationKey(lamp, 0, {0, 0, 0});
  host().AddLocationKey(lamp, 20, {0, 20, 0});
  // Records a vertex key through the plug-in API: a script on the mesh, then one frame carrying a
  // single vertex position, inserted at the given time.
  const auto key = [&](float time, tsxVec3f position) {
    tsxSobjCreateScript(mesh);
    tsxFRAME* frame = nullptr;
    tsxFrameCreate(&frame, kTsxFrameVertexKey);
    tsxFrameSetData(frame, &position, sizeof position);
    tsxSobjInsertFrame(mesh, frame, 0, time);
  };
  key(0, {0, 0, 0});
  key(10, {1, 2, 4});
  // Frame 5 lies halfway between the keys at 0 and 10, so vertex 0 is at (0.5,1,2). Frame 12 is
  // past the last key and holds (1,2,4). Vertex 1 has no keys and stays at 5 5 5. Play leaves the
  // active time at 12, so L is 12/20 of the way to (0,20,0).
  const std::string output = Run("play 5,12 M\nexpect-location 0 12 0 L\n");
  EXPECT_EQ(output, "play M: frames 0 to 12 at 30 frames a second\n"
                    "  frame 5:\n"
                    "    0.5 1 2\n"
                    "    5 5 5\n"
                    "  frame 12:\n"
                    "    1 2 4\n"
                    "    5 5 5\n");
  EXPECT_FALSE(outcome_.failed) << output;
  // Play shows keyed positions without writing them into the mesh's own vertex array.
  EXPECT_EQ(host().Vertices(mesh)[0], (tsxVec3f{0, 0, 0})) << "the array itself stays";
}

// A set-up as the plug-in leaves it: a group of twenty nulls named after the channels'
// objects, here Base in channel 0 and Up in channel 2.
void MakeSetup(standin::Control& host, const std::string& second = "Up") {
  // Twenty nulls, one per channel. Only channels 0 and 2 name a mesh; the rest are "Unselected".
  std::vector<tsxSOBJ*> nulls;
  for (int channel = 0; channel < 20; ++channel) {
    const std::string object = channel == 0 ? "Base" : channel == 2 ? second : "Unselected";
    nulls.push_back(host.CreateMarker("Ch" + std::to_string(channel) + "-" + object));
  }
  host.AddToScene(host.CreateGroup("QM-Morph", nulls));
  // Only Base and Up exist as meshes, so MakeSetup with another second name leaves channel 2
  // naming a mesh that is absent.
  for (const char* name : {"Base", "Up"}) {
    tsxSOBJ* mesh = host.CreatePolyhedron(name, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    host.SetFaces(mesh, {{0, 1, 2}});
    host.AddToScene(mesh);
  }
}

TEST_F(ScenarioRun, ExportsTheSetUpAndARecordingAndRefusesWhatItCannot) {
  MakeSetup(host());
  const std::string setup = Run("export-setup " + Path("setup.glb") + "\n");
  EXPECT_FALSE(outcome_.failed) << setup;
  EXPECT_EQ(setup, "export-setup " + Path("setup.glb") +
                       ": Base and 1 target\n  channel 2: Up\nhost: wrote 1 file\n  " +
                       Path("setup.glb") + " (glTF, the morph set-up)\n");
  EXPECT_TRUE(std::filesystem::exists(Path("setup.glb")));

  // Base has no vertex keys, so export-animation fails the session and writes no file.
  const std::string none = Run("export-animation Base -> " + Path("anim.glb") + "\n");
  EXPECT_TRUE(outcome_.failed);
  EXPECT_NE(none.find(Path("anim.glb") + ": the mesh \"Base\" has no vertex keys to export"),
            std::string::npos)
      << none;
  EXPECT_FALSE(std::filesystem::exists(Path("anim.glb")));

  // Reset empties the scene that the earlier Runs built, so the second set-up does not sit beside
  // the first.
  host().Reset();
  MakeSetup(host(), "Gone");
  const std::string missing = Run("export-setup " + Path("setup.glb") + "\n");
  EXPECT_NE(missing.find("channel 2 (\"Ch2-Gone\"): the scene has no top-level mesh \"Gone\""),
            std::string::npos)
      << missing;
}

TEST_F(ScenarioRun, RenderDrawsTheSetUpAndItsRecordingOrElseEveryMesh) {
  MakeSetup(host());
  tsxSOBJ* morph = host().CreatePolyhedron("Morph", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  host().SetFaces(morph, {{0, 1, 2}});
  host().AddToScene(morph);
  host().GiveScript(morph);
  // Keys at frames 0, 10 and 20 move vertex 1 of Morph to y = frame/10.
  for (float frame : {0.0f, 10.0f, 20.0f})
    host().AddVertexKey(morph, frame, 1, {1, frame / 10, 0});
  const std::string sheet = Run("render-option shading flat\nrender-option frames 0,20\n"
                                "render-option cell 96\nrender " +
                                Path("sheet.png") + "\n");
  EXPECT_FALSE(outcome_.failed) << sheet;
  // The set-up gives the original (Base), one target (Up) and Morph at each of frames 0 and 20:
  // four pictures.
  EXPECT_NE(sheet.find(": 4 pictures, "), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("  Original: Base\n  2: Up\n  Morph @ 0\n  Morph @ 20\n"), std::string::npos)
      << sheet;
  EXPECT_TRUE(std::filesystem::exists(Path("sheet.png")));

  host().Reset();
  const std::string meshes = Run("scene scenes/two.json\nrender " + Path("meshes.png") + "\n");
  // After Reset there is no set-up, and two.json has two top-level meshes, both named Face, so
  // there are two pictures.
  EXPECT_NE(meshes.find(": 2 pictures, "), std::string::npos) << "no set-up: every top-level mesh";

  struct Case {
    std::string step;
    std::string error;
  };
  const Case cases[] = {
      {"render-option shading glossy", "expected render-option shading flat|smooth"},
      {"render-option cell 5000", "the cell size must be 96 to 1024 pixels"},
      {"render-option frames 0,x", "expected render-option frames all|FRAME,FRAME,..."},
      {"render " + Path("no-folder/x.png"), "no-folder/x.png: cannot be written"},
  };
  for (const Case& c : cases) {
    // Each bad step is followed by a click, and the output must still show the error.
    const std::string output = Run("scene scenes/two.json\n" + c.step + "\nclick");
    EXPECT_TRUE(outcome_.failed) << c.step;
    EXPECT_NE(output.find(c.error), std::string::npos) << output;
  }
}

TEST_F(ScenarioRun, StateChecksThatDoNotHoldSayWhatWasThere) {
  struct Case {
    std::string check;
    std::string error;
  };
  // Each failing check reports what it found: the vertex's real position, the vertex count, the
  // location, the key count or the visibility.
  const Case cases[] = {
      {"expect-vertex 0 0.1 -2 3.5 Face",
       "expect-vertex failed: \"0 0.1 -2 3.5 Face\", but the vertex is at 0.1 -2 3"},
      {"expect-vertex 2 0 0 0 Face", "expect-vertex: \"Face\" has no vertex 2 (it has 2 vertices)"},
      {"expect-location 1 0 0 Lamp",
       "expect-location failed: \"1 0 0 Lamp\", but the node is at 0 0 0"},
      {"expect-keys 1 location Lamp", "but it has 0 location keys"},
      {"expect-visible no Eye", "but it is visible"},
      {"expect-node Nobody", "the scene has no node \"Nobody\""},
      {"key-remove 3 Lamp", "\"Lamp\" has no location key at 3"},
      {"key-move 3 4 Lamp", "\"Lamp\" has no location key at 3"},
      {"play 0 Lamp", "the node \"Lamp\" is a marker, not a mesh"},
      {"import missing.obj", "missing.obj: cannot be read"},
  };
  for (const Case& c : cases) {
    const std::string output = Run("scene scenes/two.json\n" + c.check + "\nclick");
    EXPECT_TRUE(outcome_.failed) << c.check;
    EXPECT_NE(output.find(c.error), std::string::npos) << output;
    EXPECT_EQ(output.find("click:"), std::string::npos) << "nothing runs after the failure";
  }
}

TEST_F(ScenarioRun, AStepThatFailsStopsTheScriptNamingItsLine) {
  struct Case {
    std::string script;
    std::string error; // the last line printed
  };
  const Case cases[] = {
      {"select Nobody\nclick",
       "host: " + Path("s.qms") + ":2: the scene has no top-level node \"Nobody\""},
      {"print-mesh Lamp\nclick",
       "host: " + Path("s.qms") + ":2: the first top-level node \"Lamp\" is a marker, not a mesh"},
      {"print-mesh Eye\nclick",
       "host: " + Path("s.qms") + ":2: the scene has no top-level node \"Eye\""},
      {"scene scenes/missing.json\nclick", "host: " + Path("s.qms") +
                                               ":2: " + Path("scenes/missing.json") +
                                               ": cannot be read: No such file or directory"},
      {"save " + Path("none/x.json") + "\nclick",
       "host: " + Path("s.qms") + ":2: " + Path("none/x.json") +
           ": cannot be written: No such file or directory"},
  };
  for (const Case& c : cases) {
    const std::string output = Run("scene scenes/two.json\n" + c.script);
    EXPECT_TRUE(outcome_.failed) << c.script;
    EXPECT_TRUE(output.ends_with(c.error + "\n")) << output;
    EXPECT_EQ(output.find("click:"), std::string::npos) << "nothing runs after the failure";
  }
}

TEST_F(ScenarioRun, ChecksLookAtThePreviousStepAndTheLastReply) {
  // The small module has no qmAutomation, so an auto step gives no reply.
  const std::string passing = Run("click\n"
                                  "expect click: result 0\n"
                                  "scene scenes/two.json\n"
                                  "print-mesh Face\n"
                                  "expect 1e-06 0 -0.5\n"
                                  "expect print-mesh Face: 2 vertices\n");
  EXPECT_FALSE(outcome_.failed) << passing;

  const std::string where = Path("s.qms");
  struct Case {
    std::string script;
    std::string error;
  };
  // An intervening print-scene moves the check to its own output. "auto forms" gives no reply with
  // this module, so expect-reply has nothing to check.
  const Case cases[] = {
      {"expect anything", where + ":1: expect: no command ran before it"},
      {"click\nexpect click: result 1",
       where + ":2: expect failed: \"click: result 1\" is not a line that " + where +
           ":1 (click) printed"},
      {"click\nprint-scene\nexpect click: result 0",
       where + ":3: expect failed: \"click: result 0\" is not a line that " + where +
           ":2 (print-scene) printed"},
      {"expect-reply 1", where + ":1: expect-reply: no auto command before it gave a reply"},
      {"auto forms\nexpect-reply",
       where + ":2: expect-reply: no auto command before it gave a reply"},
  };
  for (const Case& c : cases) {
    const std::string output = Run(c.script);
    EXPECT_TRUE(outcome_.failed) << c.script;
    EXPECT_TRUE(output.ends_with("host: " + c.error + "\n")) << output;
  }
}

TEST_F(ScenarioRun, APluginThatRaisesDoesNotStopTheScript) {
  const std::string output = Run("rightclick\nclick\n");
  // The raise is recorded in outcome_.raised, but the session does not count as failed, and the
  // click after it still runs.
  EXPECT_EQ(output, "host: the plug-in raised: right click refused\nclick: result 0\n");
  EXPECT_TRUE(outcome_.raised);
  EXPECT_FALSE(outcome_.failed);
}

TEST(HostSteps, PathsAndCounts) {
  // A relative path is joined to the folder as written, with ".." left in. An absolute path is
  // kept, and an empty folder leaves the path alone.
  EXPECT_EQ(ResolvePath("assets/scenarios", "../scenes/face.json"),
            "assets/scenarios/../scenes/face.json");
  EXPECT_EQ(ResolvePath("assets/scenarios", "/tmp/face.json"), "/tmp/face.json");
  EXPECT_EQ(ResolvePath("", "face.json"), "face.json");
  // The singular form is used only for 1, so 0 takes the plural.
  EXPECT_EQ(CountText(1, "vertex", "vertices"), "1 vertex");
  EXPECT_EQ(CountText(0, "vertex", "vertices"), "0 vertices");
  // Each value prints in the shortest form that reads back to the same float. The sign of -0 is
  // kept, and 16777216 (2^24) prints in full.
  EXPECT_EQ(VertexLines({{-0.59411680f, 1e-6f, -0.0f}, {0.1f, 16777216.0f, 3}}),
            (std::vector<std::string>{"  -0.5941168 1e-06 -0", "  0.1 16777216 3"}));
}

using HostRun = qm::test::ProgramRun;

HostRun RunQmhost(const std::string& arguments) {
  return qm::test::RunProgram(std::string(QMHOST_PATH) + " " + arguments + " 2>&1");
}

TEST_F(ScenarioRun, QmhostRunsAScriptFileWithItsExitStatus) {
  const std::string module = FAKE_PLUGIN_PATH;
  Write("good.qms", "# fine\nscene scenes/two.json\nclick\nexpect click: result 0\n");
  Write("failing.qms", "click\nexpect click: result 7\nclick\n");
  Write("broken.qms", "click\nclick twice\n");

  // Exit statuses: 0 when every step passed, 1 when a step or check failed, 2 for a usage or
  // script error.
  const HostRun good = RunQmhost(module + " --script " + Path("good.qms"));
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_NE(good.output.find("scene scenes/two.json: 4 top-level nodes\nclick: result 0\n"),
            std::string::npos)
      << good.output;

  const HostRun failing = RunQmhost(module + " --script " + Path("failing.qms"));
  EXPECT_EQ(failing.status, 1);
  EXPECT_NE(failing.output.find("host: " + Path("failing.qms") + ":2: expect failed"),
            std::string::npos)
      << failing.output;
  EXPECT_NE(failing.output.find("host: unloaded"), std::string::npos) << "the module is unloaded";

  // A script that cannot be parsed runs nothing: not even the module is loaded.
  const HostRun broken = RunQmhost(module + " --script " + Path("broken.qms"));
  EXPECT_EQ(broken.status, 2);
  EXPECT_EQ(broken.output, "qmhost: " + Path("broken.qms") + ":2: click takes no argument\n");

  // Usage errors: --script without a file, commands given along with --script, --script twice, and
  // --script without a module.
  for (const std::string& arguments :
       {module + " --script", module + " click --script " + Path("good.qms"),
        module + " --script " + Path("good.qms") + " --script " + Path("good.qms"),
        std::string("--script ") + Path("good.qms")}) {
    const HostRun usage = RunQmhost(arguments);
    EXPECT_EQ(usage.status, 2) << arguments;
    EXPECT_NE(usage.output.find("usage: qmhost"), std::string::npos) << usage.output;
  }
  // A script file that cannot be read is also a usage error, status 2.
  EXPECT_EQ(RunQmhost(module + " --script " + Path("missing.qms")).status, 2);
}

} // namespace
} // namespace qm::host
