// Scene files and the stand-in host: the writer's format, building a scene and
// reading it back, what a saved scene holds that cannot be built, and loading and
// saving files (a failure never changes the scene or leaves half a file).
#include "io/atomic_file.h"
#include "io/name_bytes.h"
#include "io/scene_file.h"
#include "io/scene_host.h"
#include "io/scene_json.h"
#include "io/scene_writer.h"
#include "io/vertex_file.h"

#include "standin_fixture.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::io {
namespace {

using standin::testing::StandinTest;

// Only kind, name, vertices and children are set, and every other member keeps Node's default. The
// writer test shows such a group ("Empty") written with location [0, 0, 0] and no scale, visible,
// script or key members.
Node MakeNode(NodeKind kind, const std::string& name, std::vector<Vec3> vertices = {},
              std::vector<Node> children = {}) {
  Node node;
  node.kind = kind;
  node.name = name;
  node.vertices = std::move(vertices);
  node.children = std::move(children);
  return node;
}

// Pins the exact text: two-space indents, one member per line, one vertex, face or key per line,
// and each float in the shortest form that reads back as the same float. For example, 0.1f is
// written "0.1", not its longer expansion.
TEST(SceneWriter, WritesOneMemberOrVertexALineInShortestExactNumbers) {
  Node mesh;
  // The quotes inside the name must come out escaped as \" in the JSON string.
  mesh.name = "Say \"hi\"";
  // -0.0f is written "-0.0" so that its sign survives reading back, while a plain 0 is written
  // "0".
  mesh.location = {1.5f, 0, -0.0f};
  // 16777216.0f has no fraction, so it is written as an integer without a decimal point or an
  // exponent. 1e-6f is written in exponent form, "1e-06".
  mesh.vertices = {{0.1f, 1e-6f, -0.6374993f}, {16777216.0f, 0, 1}, {0, 1, 0}};
  mesh.faces = {{0, 1, 2}, {2, 1, 0}};
  mesh.scale = 1e-6f;
  mesh.script = true;
  // A vertex key is {time, index, position}, and the expected text shows it as "time", "index" and
  // "position".
  mesh.vertexKeys = {{0, 1, {0.5f, 0, 0}}};
  Node marker;
  marker.kind = NodeKind::Marker;
  marker.name = "Lamp";
  marker.visible = false;
  // Location keys keep their given order and their fractional times, here 0 and 2.5.
  marker.locationKeys = {{0, {0, 0, 50}}, {2.5f, {0, 0, 1}}};
  Node group;
  group.kind = NodeKind::Group;
  group.name = "Rig";
  // A group with no children still writes "children": []. The marker gets no "children" member at
  // all.
  group.children = {marker, MakeNode(NodeKind::Group, "Empty")};

  // Members come in a fixed order: kind, name and location first, then whichever optional ones
  // differ from the default, then vertexKeys before vertices and faces. The version is 2 here
  // because no vertex file is involved. The large-mesh test expects 3 once one is written.
  EXPECT_EQ(WriteSceneJson(Scene{25, {mesh, group}}), R"({
  "version": 2,
  "frameRate": 25,
  "nodes": [
    {
      "kind": "mesh",
      "name": "Say \"hi\"",
      "location": [1.5, 0, -0.0],
      "scale": 1e-06,
      "script": true,
      "vertexKeys": [
        {"time": 0, "index": 1, "position": [0.5, 0, 0]}
      ],
      "vertices": [
        [0.1, 1e-06, -0.6374993],
        [16777216, 0, 1],
        [0, 1, 0]
      ],
      "faces": [
        [0, 1, 2],
        [2, 1, 0]
      ]
    },
    {
      "kind": "group",
      "name": "Rig",
      "location": [0, 0, 0],
      "children": [
        {
          "kind": "marker",
          "name": "Lamp",
          "location": [0, 0, 0],
          "visible": false,
          "locationKeys": [
            {"time": 0, "location": [0, 0, 50]},
            {"time": 2.5, "location": [0, 0, 1]}
          ]
        },
        {
          "kind": "group",
          "name": "Empty",
          "location": [0, 0, 0],
          "children": []
        }
      ]
    }
  ]
}
)");
  // With a default Scene, "frameRate" is left out and "nodes" is written as an empty array on one
  // line.
  EXPECT_EQ(WriteSceneJson(Scene{}), "{\n  \"version\": 2,\n  \"nodes\": []\n}\n");
}

TEST(SceneWriter, WhatItWritesReadsBackBitForBit) {
  Node mesh;
  mesh.name = "M";
  // Floats whose shortest text needs every digit, the smallest ones, and -0.
  mesh.vertices = {{0.99999857f, -2.9999957f, std::numeric_limits<float>::denorm_min()},
                   {std::numeric_limits<float>::max(), -0.0f, 1.0f / 3.0f},
                   {0, 0, 1}};
  mesh.faces = {{2, 0, 1}};
  mesh.scale = 1e-6f;
  mesh.script = true;
  mesh.locationKeys = {{4, {1, 2, 3}}};
  // The frame rate of 30 and the location key must also survive the trip through text.
  const Scene scene{30, {mesh}};
  const Scene read = ParseSceneJson(WriteSceneJson(scene), "again.json");
  EXPECT_EQ(read, scene);
  // -0.0f compares equal to 0.0f under ==, so the scene comparison above cannot see a lost sign,
  // and the sign bit is checked on its own.
  EXPECT_TRUE(std::signbit(read.nodes[0].vertices[1][1]));
}

// What a blend near the float's limit leaves (infinities, NaN with any payload) and
// any name the host takes (any bytes but NUL) read back bit for bit and byte for byte.
TEST(SceneWriter, KeepsEveryFloatAndEveryNameTheHostHolds) {
  // Each case pairs a float's bit pattern with the quoted text the writer must produce for it.
  struct Case {
    std::uint32_t bits;
    const char* text;
  };
  // Non-finite values are written as quoted strings. A NaN that is not one of the two plain forms
  // is written with its whole 32-bit pattern in hex, so the payload comes back.
  const Case values[] = {
      {0x7F800000u, "\"inf\""},
      {0xFF800000u, "\"-inf\""},
      {0x7FC00000u, "\"nan\""},
      {0xFFC00000u, "\"-nan\""},            // the x87 unit's default NaN
      {0x7F800001u, "\"nan(0x7F800001)\""}, // signalling, payload 1
      {0xFFFFFFFFu, "\"nan(0xFFFFFFFF)\""},
  };
  const char* const names[] = {
      "caf\xe9",          // Latin-1
      "x\xc3",            // cut inside a character
      "\x80lone",         // a continuation byte without a lead
      "\xc0\xaf",         // an overlong "/"
      "\xed\xa0\x80",     // a surrogate
      "\xf4\x90\x80\x80", // above U+10FFFF
      "\xff\xfe",
  };
  // Six values times seven names gives 42 write-and-read round trips. None of these names is
  // well-formed UTF-8, so each one must go out as "nameBytes".
  for (const Case& value : values) {
    for (const char* name : names) {
      Node mesh;
      mesh.name = name;
      const float f = std::bit_cast<float>(value.bits);
      mesh.vertices = {{1, f, 2}};
      // The same value goes into the location as well as a vertex, so that both places where
      // floats are written are checked.
      mesh.location = {f, 0, 0};
      const std::string text = WriteSceneJson(Scene{{}, {mesh}});
      // "nameBytes" holds HexOfBytes of the name, which keeps bytes that a JSON string could not
      // carry.
      EXPECT_NE(text.find(std::string("\"nameBytes\": \"") + HexOfBytes(name) + "\""),
                std::string::npos)
          << text;
      // The value must sit between the neighbouring 1 and 2 in exactly its expected text.
      EXPECT_NE(text.find(std::string("[1, ") + value.text + ", 2]"), std::string::npos) << text;
      const Node read = ParseSceneJson(text, "again.json").nodes.at(0);
      EXPECT_EQ(read.name, name);
      // The comparison is made on bits, because NaN never equals itself under == and the payload
      // must match too.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read.vertices.at(0)[1]), value.bits) << value.text;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(read.location[0]), value.bits) << value.text;
    }
  }
  // Valid UTF-8, up to four bytes a character, stays a readable "name".
  Node named;
  named.name = "x\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82";
  const std::string text = WriteSceneJson(Scene{{}, {named}});
  // Well-formed UTF-8 is written as its raw bytes inside "name", not escaped and not as hex.
  EXPECT_NE(text.find("\"name\": \"x\xc3\xa9"), std::string::npos) << text;
  EXPECT_EQ(ParseSceneJson(text, "again.json").nodes.at(0).name, named.name);
}

TEST(SceneJson, RefusesWhatIsNeitherANumberNorAKnownValueNorAName) {
  // Returns the message of the ESceneFileError that parsing throws, or "(no error)", so a parse
  // that wrongly succeeds shows up as a failed find instead of a crash.
  const auto error = [](const std::string& node) {
    try {
      ParseSceneJson(R"({"nodes": [)" + node + "]}", "s.json");
    } catch (const ESceneFileError& e) {
      return std::string(e.what());
    }
    return std::string("(no error)");
  };
  // The X is replaced in turn by each candidate text in the third coordinate of the only vertex.
  const std::string vertex = R"({"kind": "mesh", "name": "M", "vertices": [[0, 0, X]]})";
  // Strings close to the accepted ones: another case or word, nan(...) forms the reader refuses, a
  // stray space, and a number in quotes. Each must be refused.
  for (const char* text : {"\"NaN\"", "\"infinity\"", "\"nan(0x3F800000)\"", "\"nan(0x7FC0000)\"",
                           "\"nan(0x7FC00000 )\"", "\"1.5\""}) {
    std::string node = vertex;
    node.replace(node.find('X'), 1, text);
    // The message names the file and the full JSON path down to the coordinate, then lists what
    // would have been accepted.
    EXPECT_NE(error(node).find("s.json: nodes[0].vertices[0][2]: expected a number, or \"inf\""),
              std::string::npos)
        << text;
  }
  struct Case {
    const char* node;
    const char* error;
  };
  // In order: hex of odd length, characters that are not hex, a number instead of a string, bytes
  // that decode to a NUL, both "name" and "nameBytes" given, and neither given.
  const Case cases[] = {
      {R"({"kind": "light", "nameBytes": "abc"})", "nodes[0].nameBytes: expected the name's bytes"},
      {R"({"kind": "light", "nameBytes": "zz"})", "nodes[0].nameBytes: expected the name's bytes"},
      {R"({"kind": "light", "nameBytes": 12})", "nodes[0].nameBytes: expected the name's bytes"},
      {R"({"kind": "light", "nameBytes": "6100"})", "nodes[0].nameBytes: a name cannot hold"},
      {R"({"kind": "light", "name": "a", "nameBytes": "61"})", "\"name\" or \"nameBytes\""},
      {R"({"kind": "light"})", "nodes[0]: missing \"name\""},
  };
  for (const Case& c : cases)
    EXPECT_NE(error(c.node).find(c.error), std::string::npos) << c.node << ": " << error(c.node);
  // The hex is read without regard to case, so "Ff41" yields the two bytes 0xFF and 0x41.
  EXPECT_EQ(ParseSceneJson(R"({"nodes": [{"kind": "light", "nameBytes": "Ff41"}]})", "s.json")
                .nodes.at(0)
                .name,
            "\xff\x41");
}

TEST(NameBytes, TellsWellFormedUtf8) {
  // The accepted strings are the empty string, ASCII, sequences of two, three and four bytes, and
  // the highest allowed four-byte sequence.
  for (const char* good : {"", "abc", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x99\x82",
                           "\xef\xbf\xbf", "\xf4\x8f\xbf\xbf"})
    EXPECT_TRUE(IsUtf8(good)) << HexOfBytes(good);
  // The refused strings are a lone continuation byte, a truncated sequence, a bad continuation,
  // overlong forms of two, three and four bytes, a surrogate, a value above the top code point, a
  // five-byte lead byte, and 0xFE.
  for (const char* bad : {"\x80", "\xc3", "\xc3\x41", "\xc1\xbf", "\xe0\x9f\xbf", "\xed\xbf\xbf",
                          "\xf0\x8f\xbf\xbf", "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80", "\xfe"})
    EXPECT_FALSE(IsUtf8(bad)) << HexOfBytes(bad);
}

// CheckBuildable walks nested children and reports each problem by its path, for example
// nodes[0].children[0].vertexKeys[1].index.
TEST(SceneBuildable, RefusesVertexKeysTheHostCannotHoldAndNamesThePlace) {
  struct Case {
    void (*change)(Node&);
    const char* error;
  };
  const Case cases[] = {
      {[](Node& n) {
         // The mesh has one vertex, so index 0 is allowed but index 1 is not. The error points at
         // the second key, [1], and states the vertex count.
         n.vertexKeys = {{0, 0, {1, 1, 1}}, {0, 1, {1, 1, 1}}};
       },
       "saved.json: nodes[0].children[0].vertexKeys[1].index: vertex 1 is beyond the mesh's 1 "
       "vertices"},
      {[](Node& n) {
         // The node becomes a marker with no vertices that still carries a vertex key, which only
         // meshes may have.
         n.kind = NodeKind::Marker;
         n.vertices.clear();
         n.vertexKeys = {{0, 0, {1, 1, 1}}};
       },
       "saved.json: nodes[0].children[0].vertexKeys: only a mesh takes vertex keys"},
  };
  // Each case changes a one-vertex mesh nested one level inside the group "Outer", so the expected
  // path includes "children[0]".
  for (const Case& c : cases) {
    Node inner = MakeNode(NodeKind::Mesh, "Inner", {{0, 0, 0}});
    c.change(inner);
    const Scene scene{{}, {MakeNode(NodeKind::Group, "Outer", {}, {inner})}};
    try {
      CheckBuildable(scene, "saved.json");
      // ADD_FAILURE is reached only when CheckBuildable returns instead of throwing.
      ADD_FAILURE() << c.error;
    } catch (const ESceneFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
    }
  }
}

using SceneHost = StandinTest;

// The sample mixes nodes with and without a location, a group nested two deep, a light with a
// script and keys, a camera, and a second top-level "Face" whose vertex list is empty.
const char* const kSample = R"({"frameRate": 12, "nodes": [
  {"kind": "mesh", "name": "Face", "location": [1, 2, 3], "vertices": [[0, 0, 0], [0.5, -1, 2], [1, 0, 0]],
   "faces": [[0, 1, 2]]},
  {"kind": "group", "name": "Rig", "children": [
    {"kind": "mesh", "name": "Jaw", "vertices": [[1, 1, 1]]},
    {"kind": "group", "name": "Inner", "children": [{"kind": "marker", "name": "Eye"}]}]},
  {"kind": "light", "name": "Lamp", "location": [0, 5, 0],
   "script": true, "locationKeys": [{"time": 0, "location": [0, 5, 0]}, {"time": 10, "location": [0, 9, 0]}]},
  {"kind": "camera", "name": "View", "location": [0, 0, -8]},
  {"kind": "mesh", "name": "Face", "vertices": []}]})";

// An old mesh is selected and the frame rate is set to 60 beforehand, so the test can show that
// building replaces the whole scene, including selection and frame rate.
TEST_F(SceneHost, BuildsTheSceneInPlaceOfTheOldOneAndReadsItBackAsGiven) {
  tsxSOBJ* old = SceneMesh("Old");
  host().Select(old);
  host().SetFrameRate(60);

  // The steps run in order: parse, check, then build. The check comes first so that a scene the
  // host cannot hold is refused before anything changes.
  const Scene scene = ParseSceneJson(kSample, "sample.json");
  CheckBuildable(scene, "sample.json");
  BuildScene(host(), scene);

  // The two "Face" nodes both stay, in file order. Duplicate names are neither merged nor renamed.
  EXPECT_EQ(Names(host().TopLevel()),
            (std::vector<std::string>{"Face", "Rig", "Lamp", "View", "Face"}));
  EXPECT_EQ(host().Kind(host().TopLevel()[2]), standin::NodeKind::Light);
  EXPECT_EQ(host().Kind(host().TopLevel()[3]), standin::NodeKind::Camera);
  EXPECT_EQ(host().Selection(), nullptr) << "the old scene's selection is gone with it";
  EXPECT_EQ(host().FrameRate(), 12.0f);
  tsxSOBJ* rig = host().TopLevel()[1];
  EXPECT_EQ(Names(host().Children(rig)), (std::vector<std::string>{"Jaw", "Inner"}));
  EXPECT_EQ(host().Kind(host().Children(host().Children(rig)[1])[0]), standin::NodeKind::Marker);
  // Reading the host back yields the parsed scene exactly, with the omitted members at their
  // defaults.
  EXPECT_EQ(ReadScene(host()), scene);
}

TEST_F(SceneHost, ReadsWhatThePluginLeavesOnNodes) {
  tsxSOBJ* mesh = SceneMesh("Null");
  // These calls set the state a saved scene must carry and that a host built only from names and
  // vertices would lack: scale, invisibility, a script and a vertex key.
  tsxGNodeScaleUniform(mesh, 1e-6f, 0);
  tsxMNodeSetInvisible(mesh);
  tsxSobjCreateScript(mesh);
  tsxFRAME* frame = nullptr;
  tsxFrameCreate(&frame, kTsxFrameVertexKey);
  const tsxVec3f position{7, 8, 9};
  // The frame's data is the raw bytes of one position, sizeof position bytes.
  tsxFrameSetData(frame, &position, sizeof position);
  // The frame inserted with 2 and 10 reads back below as the key {time 10, index 2}.
  tsxSobjInsertFrame(mesh, frame, 2, 10);

  const Scene scene = ReadScene(host());
  ASSERT_EQ(scene.nodes.size(), 1u);
  const Node& node = scene.nodes[0];
  EXPECT_EQ(node.scale, 1e-6f);
  EXPECT_FALSE(node.visible);
  EXPECT_TRUE(node.script);
  EXPECT_EQ(node.vertexKeys, (std::vector<VertexKey>{{10, 2, {7, 8, 9}}}));
  // The frame rate is never set in this test, so the value read is whatever the host starts with.
  EXPECT_EQ(scene.frameRate, 30.0f) << "the host's default";
  EXPECT_EQ(ParseSceneJson(WriteSceneJson(scene), "saved.json"), scene);

  // A saved scene builds back as it was: scale, visibility, script and keys.
  CheckBuildable(scene, "saved.json");
  BuildScene(host(), scene);
  EXPECT_EQ(ReadScene(host()), scene);
  // Comparing the written text checks the formatting as well as the values that the == above
  // covers.
  EXPECT_EQ(WriteSceneJson(ReadScene(host())), WriteSceneJson(scene)) << "byte for byte";
}

// A folder of its own for each test's files.
class SceneFiles : public StandinTest {
protected:
  void SetUp() override {
    StandinTest::SetUp();
    // The folder name combines the process id and the test name, so concurrent runs and different
    // tests never share a folder. Anything left over from an earlier run is removed first.
    folder_ = std::filesystem::temp_directory_path() /
              ("qm-scene-files-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    StandinTest::TearDown();
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::string Write(const std::string& name, const std::string& text) const {
    // The file is written in binary mode, so the text lands byte for byte with no newline
    // translation.
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }
  // Only ESceneFileError is caught. Any other exception escapes and fails the test.
  static std::string ErrorOf(auto action) {
    try {
      action();
    } catch (const ESceneFileError& error) {
      return error.what();
    }
    return "(no error)";
  }

  std::filesystem::path folder_;
};

TEST_F(SceneFiles, LoadsAFileAndSavesTheSceneAsItStands) {
  const std::string sample = Write("sample.json", kSample);
  const Scene loaded = LoadSceneFile(host(), sample);
  EXPECT_EQ(loaded.nodes.size(), 5u);

  // The host's vertex array is changed directly after loading, so the save must read the host, not
  // the Scene that was loaded.
  tsxPolyhGetVxArray(host().TopLevel()[0])[1] = {9, 9, 9}; // as the plug-in writes a blend
  // SaveSceneFile returns the vertex file's path when it writes one and nullopt when it does not.
  EXPECT_EQ(SaveSceneFile(host(), Path("saved.json")), std::nullopt) << "no vertex file needed";
  // After a successful save, no file is left at the temporary path that TemporaryPathFor gives.
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Path("saved.json"))));
  const Scene saved = ParseSceneJson(ReadTextFile(Path("saved.json")), "saved.json");
  EXPECT_EQ(saved, ReadScene(host()));
  EXPECT_EQ(saved.nodes[0].vertices[1], (Vec3{9, 9, 9}));
}

TEST_F(SceneFiles, AFileThatFailsToLoadLeavesTheSceneAsItWas) {
  SceneMesh("Kept");
  // A mesh without "vertices" fails while parsing.
  const std::string bad = Write("bad.json", R"({"nodes": [{"kind": "mesh", "name": "M"}]})");
  // This file parses, but its key indexes vertex 0 of an empty mesh, so it fails the buildability
  // check.
  const std::string unbuildable =
      Write("saved.json", R"({"nodes": [{"kind": "mesh", "name": "M", "vertices": [],
        "vertexKeys": [{"time": 0, "index": 0, "position": [1, 2, 3]}]}]})");
  EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), bad); }),
            bad + ": nodes[0]: missing \"vertices\" (node \"M\")");
  EXPECT_NE(ErrorOf([&] {
              LoadSceneFile(host(), unbuildable);
            }).find(unbuildable + ": nodes[0].vertexKeys[0].index"),
            std::string::npos);
  EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), Path("missing.json")); }),
            Path("missing.json") + ": cannot be read: No such file or directory");
  // A folder is refused with its own message rather than the system's.
  EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), folder_.string()); }),
            folder_.string() + ": cannot be read: it is a folder");
  // None of the four failures touched the scene that was there.
  EXPECT_EQ(Names(host().TopLevel()), std::vector<std::string>{"Kept"});
}

TEST_F(SceneFiles, ASaveThatFailsLeavesNoHalfFileAndKeepsAnOldOne) {
  const std::string saved = Write("saved.json", "old content");
  // The vertex file cannot take the place of a folder.
  std::filesystem::create_directory(Path("saved.json.vertices"));
  // A mesh of kVerticesForABlock vertices needs a vertex file, and the folder at that file's path
  // makes the write fail.
  host().AddToScene(host().CreatePolyhedron("Large", std::vector<tsxVec3f>(kVerticesForABlock)));
  EXPECT_EQ(ErrorOf([&] { SaveSceneFile(host(), saved); }),
            saved + ": its vertex file cannot be written: Is a directory");
  // The failed save leaves the old scene file as it was and the folder in place.
  EXPECT_EQ(ReadTextFile(saved), "old content");
  EXPECT_TRUE(std::filesystem::is_directory(Path("saved.json.vertices")));
  std::filesystem::remove(Path("saved.json.vertices"));

  host().Reset();

  const std::string nowhere = Path("no-such-folder/saved.json");
  EXPECT_EQ(ErrorOf([&] { SaveSceneFile(host(), nowhere); }),
            nowhere + ": cannot be written: No such file or directory");
  // Saving does not create missing parent folders.
  EXPECT_FALSE(std::filesystem::exists(Path("no-such-folder")));
  // Exactly one entry, the old file, remains, so neither failed save left a temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1)
      << "only the old file";
}

// A scene that a blend near the float's limit left, with names the host took that are
// not UTF-8, saves and loads back into a new host bit for bit and byte for byte.
TEST_F(SceneFiles, NonFiniteVerticesAndNamesThatAreNotUtf8SaveAndLoadBack) {
  const float inf = std::numeric_limits<float>::infinity();
  // The name is not UTF-8, and the vertices hold infinities and two NaN bit patterns.
  tsxSOBJ* mesh =
      host().CreatePolyhedron("x\xe9\xe9", {{inf, -inf, std::bit_cast<float>(0xFFC00000u)},
                                            {std::bit_cast<float>(0x7FA00001u), 1, 2}});
  host().AddToScene(mesh);
  host().AddLocationKey(mesh, 3, {inf, 0, 0});
  const Scene before = ReadScene(host());
  SaveSceneFile(host(), Path("edge.json"));
  const std::string text = ReadTextFile(Path("edge.json"));

  host().Reset();
  LoadSceneFile(host(), Path("edge.json"));
  EXPECT_EQ(host().Name(host().TopLevel().at(0)), "x\xe9\xe9");
  const auto bits = [](const auto& vertices) {
    // This compares raw bytes, 12 per vertex (three 4-byte floats), because NaN compares unequal
    // to itself.
    return std::string(reinterpret_cast<const char*>(vertices.data()), vertices.size() * 12);
  };
  EXPECT_EQ(bits(host().Vertices(host().TopLevel().at(0))), bits(before.nodes.at(0).vertices));
  SaveSceneFile(host(), Path("again.json"));
  // Loading and saving again must reproduce the first file exactly.
  EXPECT_EQ(ReadTextFile(Path("again.json")), text) << "saved again byte for byte";
}

TEST_F(SceneFiles, ASaveGoesThroughLinksAndRefusesWhatIsNoRegularFile) {
  namespace fs = std::filesystem;
  SceneMesh("Kept");
  const std::string target = Write("target.json", "old content");
  fs::create_symlink("target.json", Path("link.json"));
  // Saving through a symbolic link writes the file it points to and keeps the link a link.
  SaveSceneFile(host(), Path("link.json"));
  EXPECT_TRUE(fs::is_symlink(Path("link.json"))) << "the link was replaced by a file";
  EXPECT_EQ(ParseSceneJson(ReadTextFile(target), target), ReadScene(host()));

  // A link to a file not there yet makes it.
  fs::create_symlink("new.json", Path("dangling.json"));
  // A link to a file that does not exist yet makes that file at the link's target.
  SaveSceneFile(host(), Path("dangling.json"));
  EXPECT_TRUE(fs::is_regular_file(Path("new.json")));

  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", Path("device-link"));
  // A FIFO, a device, and a link to a device are all refused without being opened for writing, and
  // each stays what it was.
  for (const std::string& refused : {Path("fifo"), std::string("/dev/null"), Path("device-link")})
    EXPECT_EQ(ErrorOf([&] { SaveSceneFile(host(), refused); }),
              refused + ": cannot be written: it is not a regular file");
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  fs::create_symlink("loop-b", Path("loop-a"));
  fs::create_symlink("loop-a", Path("loop-b"));
  // A cycle of links is reported rather than followed forever.
  EXPECT_EQ(ErrorOf([&] { SaveSceneFile(host(), Path("loop-a")); }),
            Path("loop-a") + ": cannot be written: too many levels of symbolic links");
}

// Large meshes go to a binary vertex file beside the scene file and come back bit for
// bit, values JSON cannot hold included; small meshes stay in the text.
TEST_F(SceneFiles, LargeMeshesSaveToAVertexFileAndLoadBackBitForBit) {
  // kVerticesForABlock is the size at which a mesh goes to the vertex file. The values include
  // fractions, -0.0 and the subnormal 1e-40f.
  std::vector<tsxVec3f> large(kVerticesForABlock);
  for (std::size_t i = 0; i < large.size(); ++i)
    large[i] = {static_cast<float>(i) / 7, -0.0f, 1e-40f};
  // JSON cannot hold NaN or infinity as numbers, but the binary file carries them.
  large[5] = {std::nanf(""), std::numeric_limits<float>::infinity(), 3};
  host().AddToScene(host().CreatePolyhedron("Large", large));
  SceneMesh("Small");
  // A large mesh nested inside a group also gets its block.
  tsxSOBJ* group = host().CreateGroup("Rig", {host().CreatePolyhedron("Inner", large)});
  host().AddToScene(group);
  const Scene before = ReadScene(host());

  // The vertex file is named after the scene file with ".vertices" appended.
  EXPECT_EQ(SaveSceneFile(host(), Path("big.json")), Path("big.json.vertices"));
  const std::string text = ReadTextFile(Path("big.json"));
  EXPECT_NE(text.find("\"vertexFile\": \"big.json.vertices\""), std::string::npos);
  const std::string count = std::to_string(kVerticesForABlock);
  EXPECT_NE(text.find("\"version\": 3,"), std::string::npos);
  // Blocks follow the node order: the first large mesh starts at vertex 0, and the nested one
  // starts at count, just after it. "Small" stays in the text.
  EXPECT_NE(text.find("\"vertexBlock\": {\"first\": 0, \"count\": " + count + "}"),
            std::string::npos);
  EXPECT_NE(text.find("\"vertexBlock\": {\"first\": " + count + ", \"count\": " + count + "}"),
            std::string::npos);
  // With N = kVerticesForABlock, the size is a 16-byte header (4 magic, 4 version, 8 count, as the
  // lambda in the next test builds it) plus 2 × N vertices × 12 bytes.
  EXPECT_EQ(std::filesystem::file_size(Path("big.json.vertices")),
            16 + 2 * kVerticesForABlock * 12);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2)
      << "the scene file and its vertex file, no temporary file";

  host().Reset();
  LoadSceneFile(host(), Path("big.json"));
  const Scene after = ReadScene(host());
  ASSERT_EQ(after.nodes.size(), before.nodes.size());
  const auto bits = [](const std::vector<Vec3>& vertices) {
    return std::string(reinterpret_cast<const char*>(vertices.data()), vertices.size() * 12);
  };
  EXPECT_EQ(bits(after.nodes[0].vertices), bits(before.nodes[0].vertices));
  // The small mesh holds only finite values, so it is compared by value.
  EXPECT_EQ(after.nodes[1], before.nodes[1]);
  EXPECT_EQ(bits(after.nodes[2].children[0].vertices), bits(before.nodes[2].children[0].vertices));
}

TEST_F(SceneFiles, VertexFilesThatDoNotFitAreRefusedByName) {
  // A block starting at vertex 1 with 2 vertices needs at least 3 vertices in the file.
  const std::string mesh =
      R"({"kind": "mesh", "name": "M", "vertexBlock": {"first": 1, "count": 2}})";
  const std::string scene =
      Write("s.json", R"({"version": 3, "vertexFile": "s.vertices", "nodes": [)" + mesh + "]}");
  const std::string file = Path("s.vertices");
  const std::string named = scene + ": vertex file " + file;
  // The lambda builds a file from a 4-byte magic, a 4-byte version, an 8-byte count in the
  // machine's byte order, and then the given number of zeroed floats.
  auto vertexFile = [&](std::string magic, std::uint32_t version, std::uint64_t count,
                        std::size_t floats) {
    std::string bytes = magic;
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    bytes.append(reinterpret_cast<const char*>(&count), 8);
    bytes.append(floats * 4, '\0');
    Write("s.vertices", bytes);
  };
  SceneMesh("Kept");

  EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), scene); }),
            named + ": cannot be read: No such file or directory");
  struct Case {
    const char* magic;
    std::uint32_t version;
    std::uint64_t count;
    std::size_t floats;
    const char* error;
  };
  // In order: wrong magic, unknown version, 8 floats where 3 vertices need 9, and a file of 2
  // vertices when the block ends at vertex 1 + 2 = 3.
  const Case cases[] = {
      {"QMVX", 1, 3, 9, "not a vertex file (it must start with \"QMVB\")"},
      {"QMVB", 2, 3, 9, "version 2, but only version 1 can be read"},
      {"QMVB", 1, 3, 8, "its length does not match the 3 vertices its header announces"},
      {"QMVB", 1, 2, 6, "holds 2 vertices, too few for the block of mesh \"M\""},
  };
  for (const Case& c : cases) {
    vertexFile(c.magic, c.version, c.count, c.floats);
    EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), scene); }), named + ": " + c.error);
  }
  EXPECT_EQ(Names(host().TopLevel()), std::vector<std::string>{"Kept"});

  // A well-formed file with 3 vertices lets the mesh take its 2, starting at vertex 1.
  vertexFile("QMVB", 1, 3, 9);
  LoadSceneFile(host(), scene);
  EXPECT_EQ(host().Vertices(host().TopLevel()[0]).size(), 2u);

  // "vertexFile" must be a plain name in the scene file's folder, so a parent reference, an empty
  // name and a path with a folder are all refused.
  for (const char* name : {"../s.vertices", "", "a/b"}) {
    const std::string bad = Write("b.json", std::string(R"({"version": 3, "vertexFile": ")") +
                                                name + R"(", "nodes": []})");
    EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), bad); }),
              bad + ": vertexFile: expected a file name in the scene file's folder");
  }
  // A mesh may have a "vertexBlock" only when the scene names a vertex file.
  const std::string orphan = Write("o.json", R"({"version": 3, "nodes": [)" + mesh + "]}");
  EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), orphan); }),
            orphan + ": meshes with a \"vertexBlock\" need the scene's \"vertexFile\"");
  // A file that says it is of an older version cannot have a vertex file.
  const std::string older =
      Write("v2.json", R"({"version": 2, "vertexFile": "s.vertices", "nodes": []})");
  EXPECT_EQ(ErrorOf([&] { LoadSceneFile(host(), older); }),
            older + ": vertexFile: a vertex file needs the format's version 3");
}

} // namespace
} // namespace qm::io
