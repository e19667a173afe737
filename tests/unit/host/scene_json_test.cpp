// Scene files read from JSON text: what a good file gives, and the error for every
// kind of bad file (it must name the file, the place and what is wrong).
#include "io/scene_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qm::io {
namespace {

TEST(SceneJson, ReadsNodesInOrderWithTheirMembers) {
  // The expected values below follow from this text, so a change to any number, name or nesting
  // here must be matched in the assertions that follow.
  const Scene scene = ParseSceneJson(R"({
    "frameRate": 24,
    "nodes": [
      {"kind": "mesh", "name": "Face", "location": [1, -2, 0.5],
       "vertices": [[0.1, 2, -3], [1e-06, -0.0, 16777217]]},
      {"kind": "group", "name": "Rig", "children": [
        {"kind": "marker", "name": "Lamp"},
        {"kind": "group", "name": "Empty", "children": []}]},
      {"kind": "mesh", "name": "", "vertices": []}
    ]})",
                                     "good.json");
  // frameRate is optional: compared with a float here when given, and empty when the file leaves
  // it out, as checked further down.
  ASSERT_EQ(scene.frameRate, 24.0f);
  ASSERT_EQ(scene.nodes.size(), 3u);

  const Node& face = scene.nodes[0];
  // The nodes keep file order, so index 0 is "Face", 1 is "Rig" and 2 is the unnamed mesh.
  EXPECT_EQ(face.kind, NodeKind::Mesh);
  EXPECT_EQ(face.name, "Face");
  EXPECT_EQ(face.location, (Vec3{1, -2, 0.5f}));
  // Each decimal becomes the float nearest it; an integer beyond float precision
  // rounds once, to even.
  ASSERT_EQ(face.vertices.size(), 2u);
  EXPECT_EQ(face.vertices[0], (Vec3{0.1f, 2, -3}));
  // 16777217 is 2^24 + 1, exactly halfway between the floats 16777216 and 16777218, so
  // round-to-even gives 16777216.
  EXPECT_EQ(face.vertices[1], (Vec3{1e-6f, 0, 16777216.0f}));
  // -0.0 compares equal to 0 in the line above, so only signbit can show the sign was kept.
  EXPECT_TRUE(std::signbit(face.vertices[1][1])) << "-0.0 keeps its sign";
  // Members the file leaves out take their defaults: scale 1, visible, no script, and location at
  // the origin.
  EXPECT_EQ(face.scale, 1.0f);
  EXPECT_TRUE(face.visible);
  EXPECT_FALSE(face.script);

  const Node& rig = scene.nodes[1];
  EXPECT_EQ(rig.kind, NodeKind::Group);
  EXPECT_EQ(rig.location, (Vec3{0, 0, 0}));
  ASSERT_EQ(rig.children.size(), 2u);
  EXPECT_EQ(rig.children[0].kind, NodeKind::Marker);
  EXPECT_EQ(rig.children[0].name, "Lamp");
  // An empty children list is accepted and read as a group with no children.
  EXPECT_TRUE(rig.children[1].children.empty());

  EXPECT_EQ(scene.nodes[2].name, "") << "the host takes any name, the empty one too";
  // A file with only "nodes" still parses, and its frameRate stays empty.
  EXPECT_FALSE(ParseSceneJson(R"({"nodes": []})", "x.json").frameRate.has_value());
  EXPECT_TRUE(face.faces.empty()) << "a file of the first version has no faces";
}

TEST(SceneJson, ReadsFacesOfTheSecondVersion) {
  const Scene scene = ParseSceneJson(R"({"version": 2, "nodes": [
    {"kind": "mesh", "name": "Quad", "vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]],
     "faces": [[0, 1, 2, 3], [3, 2, 1]]}]})",
                                     "v2.json");
  // Each face keeps its own length and index order, so a quad and a reversed triangle sit side by
  // side.
  EXPECT_EQ(scene.nodes.at(0).faces, (std::vector<Face>{{0, 1, 2, 3}, {3, 2, 1}}));
  // Version 1 is still accepted, so the version member does not have to be 2 or higher.
  EXPECT_NO_THROW(ParseSceneJson(R"({"version": 1, "nodes": []})", "v1.json"));
}

TEST(SceneJson, ReadsWhatASavedSceneRecords) {
  const Scene scene = ParseSceneJson(R"({"nodes": [
    {"kind": "mesh", "name": "M", "vertices": [[0, 0, 0]], "scale": 1e-06, "visible": false,
     "script": true,
     "locationKeys": [{"time": 0, "location": [0, 0, 50]}, {"time": 10, "location": [0, 0, 1]}],
     "vertexKeys": [{"time": 5, "index": 0, "position": [1, 2, 3]}]}]})",
                                     "saved.json");
  const Node& node = scene.nodes.at(0);
  // 1e-06 in the text and the literal 1e-6f round to the same float, so exact equality holds.
  EXPECT_EQ(node.scale, 1e-6f);
  EXPECT_FALSE(node.visible);
  EXPECT_TRUE(node.script);
  // Location keys are compared whole, as {time, location}, in file order.
  EXPECT_EQ(node.locationKeys, (std::vector<LocationKey>{{0, {0, 0, 50}}, {10, {0, 0, 1}}}));
  // A vertex key is {time, index, position}; index 0 here points at the mesh's only vertex.
  EXPECT_EQ(node.vertexKeys, (std::vector<VertexKey>{{5, 0, {1, 2, 3}}}));
}

// Gives the message of the ESceneFileError that parsing throws, always under the file name
// "bad.json", or "(no error)" when the text parses; any other exception passes through and fails
// the test.
std::string ErrorOf(const std::string& text) {
  try {
    ParseSceneJson(text, "bad.json");
  } catch (const ESceneFileError& error) {
    return error.what();
  }
  return "(no error)";
}

// Builds a scene whose single top node is depth groups deep, each named "G" and holding the next;
// Nested(2) gives {"nodes": [{..."children": [{..."children": []}]}]}, and Nested(0) gives
// {"nodes": []}.
std::string Nested(int depth) {
  std::string text = R"({"nodes": [)";
  for (int i = 0; i < depth; ++i)
    text += R"({"kind": "group", "name": "G", "children": [)";
  for (int i = 0; i < depth; ++i)
    text += "]}";
  // The closing "]}" ends the top "nodes" list and the scene object.
  return text + "]}";
}

TEST(SceneJson, EveryKindOfBadFileIsRefusedWithFilePlaceAndReason) {
  const std::string mesh = R"({"kind": "mesh", "name": "M", )";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      // Not JSON at all: the parser's own line and column.
      {"", "bad.json: not valid JSON: parse error at line 1, column 1"},
      {"{\"nodes\": [\n  {\"kind\": }", "bad.json: not valid JSON: parse error at line 2, column"},
      {R"({"nodes": []} trailing)", "bad.json: not valid JSON: parse error"},
      {"{\"nodes\": [{\"kind\": \"mesh\", \"name\": \"\xff\"", "bad.json: not valid JSON"},
      // The scene.
      {"[]", "bad.json: expected an object with \"nodes\""},
      {"{}", "bad.json: missing \"nodes\""},
      {R"({"nodes": {}})", "bad.json: nodes: expected a list of nodes"},
      {R"({"nodes": [], "fps": 25})", "bad.json: fps: a scene has no such member"},
      {R"({"nodes": [], "frameRate": 0})", "bad.json: frameRate: must be above 0"},
      {R"({"nodes": [], "frameRate": "25"})", "bad.json: frameRate: expected a number"},
      // The format's version, and faces.
      {R"({"version": 4, "nodes": []})",
       "bad.json: version: version 4 is newer than this qmhost reads (up to 3)"},
      {R"({"version": "2", "nodes": []})", "bad.json: version: expected the format's version"},
      {R"({"version": 0, "nodes": []})", "bad.json: version: expected the format's version"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, 0]], "faces": {}}]})",
       "bad.json: nodes[0].faces: expected a list of faces"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, 0]], "faces": [[0, 0]]}]})",
       "bad.json: nodes[0].faces[0]: expected a face, a list of at least three vertex indices"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, 0], [1, 0, 0]], "faces": [[0, 1, 2]]}]})",
       "bad.json: nodes[0].faces[0][2]: vertex 2 is beyond the mesh's 2 vertices (node \"M\")"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, 0]], "faces": [[0, -1, 0]]}]})",
       "bad.json: nodes[0].faces[0][1]: expected a vertex index"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, 0]], "faces": [[0, 1e30, 0]]}]})",
       "bad.json: nodes[0].faces[0][1]: expected a vertex index"},
      {R"({"nodes": [{"kind": "marker", "name": "L", "faces": []}]})",
       "bad.json: nodes[0].faces: a marker has no such member"},
      // A member given twice, which would otherwise quietly keep the last.
      {R"({"nodes": [], "nodes": []})", "bad.json: nodes: given twice"},
      {R"({"nodes": [{"kind": "marker", "name": "A"}, {"kind": "marker", "name": "B", "name": "C"}]})",
       "bad.json: nodes[1].name: given twice"},
      {R"({"nodes": [{"kind": "mesh", "name": "M", "vertices": [[0, 0, 0]], "vertices": []}]})",
       "bad.json: nodes[0].vertices: given twice"},
      // Nodes.
      {R"({"nodes": [3]})", "bad.json: nodes[0]: expected a node"},
      {R"({"nodes": [{"name": "M"}]})", "bad.json: nodes[0]: missing \"kind\""},
      {R"({"nodes": [{"kind": "lamp", "name": "L"}]})",
       "bad.json: nodes[0].kind: expected \"mesh\", \"group\", \"light\", \"camera\" or "
       "\"marker\""},
      {R"({"nodes": [{"kind": "marker"}]})", "bad.json: nodes[0]: missing \"name\""},
      {R"({"nodes": [{"kind": "marker", "name": 7}]})", "bad.json: nodes[0].name: expected a text"},
      {R"({"nodes": [{"kind": "marker", "name": "A\u0000B"}]})",
       "bad.json: nodes[0].name: a name cannot hold \\u0000"},
      {R"({"nodes": [{"kind": "marker", "name": "L", "vertices": []}]})",
       "bad.json: nodes[0].vertices: a marker has no such member (node \"L\")"},
      {R"({"nodes": [{"kind": "mesh", "name": "M", "vertices": [], "children": []}]})",
       "bad.json: nodes[0].children: a mesh has no such member (node \"M\")"},
      {R"({"nodes": [{"kind": "mesh", "name": "M", "colour": 1, "vertices": []}]})",
       "bad.json: nodes[0].colour: a mesh has no such member (node \"M\")"},
      {R"({"nodes": [{"kind": "marker", "name": "L", "location": [1, 2]}]})",
       "bad.json: nodes[0].location: expected [x, y, z], three numbers (node \"L\")"},
      // Vertices.
      {R"({"nodes": [{"kind": "mesh", "name": "M"}]})",
       "bad.json: nodes[0]: missing \"vertices\" (node \"M\")"},
      {R"({"nodes": [)" + mesh + R"("vertices": {}}]})",
       "bad.json: nodes[0].vertices: expected a list of vertices"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, 0], [1, 2]]}]})",
       "bad.json: nodes[0].vertices[1]: expected [x, y, z], three numbers (node \"M\")"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, 0, 0]]}]})",
       "bad.json: nodes[0].vertices[0]: expected [x, y, z]"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, "1", 0]]}]})",
       "bad.json: nodes[0].vertices[0][1]: expected a number, or \"inf\", \"-inf\", \"nan\", "
       "\"-nan\" or \"nan(0xXXXXXXXX)\" (node \"M\")"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[0, 0, true]]}]})",
       "bad.json: nodes[0].vertices[0][2]: expected a number"},
      {R"({"nodes": [)" + mesh + R"("vertices": [[1e39, 0, 0]]}]})",
       "bad.json: nodes[0].vertices[0][0]: the number is too large for a float"},
      {R"({"nodes": [)" + mesh +
           R"("vertices": [[0, -99999999999999999999999999999999999999999, 0]]}]})",
       "bad.json: nodes[0].vertices[0][1]: the number is too large for a float"},
      // Groups: the place of a bad child, and nesting too deep for comfort.
      {R"({"nodes": [{"kind": "group", "name": "G"}]})",
       "bad.json: nodes[0]: missing \"children\""},
      {R"({"nodes": [{"kind": "group", "name": "G", "children": [{"kind": "marker", "name": "A"}, {"kind": "cube", "name": "B"}]}]})",
       "bad.json: nodes[0].children[1].kind: expected"},
      {Nested(kMaxGroupDepth + 1), "groups nested deeper than 64"},
      // What a saved scene records.
      {R"({"nodes": [{"kind": "marker", "name": "L", "visible": 1}]})",
       "bad.json: nodes[0].visible: expected true or false"},
      {R"({"nodes": [{"kind": "marker", "name": "L", "locationKeys": [{"time": 1, "location": [0, 0, 0]}, {"time": 1, "location": [0, 0, 1]}]}]})",
       "bad.json: nodes[0].locationKeys[1]: a second location key at that time (node \"L\")"},
      {R"({"nodes": [{"kind": "marker", "name": "L", "locationKeys": [{"location": [0, 0, 0]}]}]})",
       "bad.json: nodes[0].locationKeys[0]: missing \"time\""},
      {R"({"nodes": [{"kind": "marker", "name": "L", "locationKeys": [{"time": 0, "location": [0, 0, 0], "ease": 1}]}]})",
       "bad.json: nodes[0].locationKeys[0].ease: a location key has no such member"},
      {R"({"nodes": [{"kind": "mesh", "name": "M", "vertices": [], "vertexKeys": [{"time": 0, "index": -1, "position": [0, 0, 0]}]}]})",
       "bad.json: nodes[0].vertexKeys[0].index: expected a vertex index"},
      {R"({"nodes": [{"kind": "mesh", "name": "M", "vertices": [], "vertexKeys": [{"time": 0, "index": 0.5, "position": [0, 0, 0]}]}]})",
       "bad.json: nodes[0].vertexKeys[0].index: expected a vertex index"},
  };
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.text);
    // The input text is printed with the message so a failing case can be found in the table.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n gave: " << error;
    // Every message, whatever its kind, must start with the file name and a colon.
    EXPECT_TRUE(error.starts_with("bad.json: ")) << error;
  }
  // kMaxGroupDepth levels still parse and one more is refused, so the limit is inclusive.
  EXPECT_EQ(ErrorOf(Nested(kMaxGroupDepth)), "(no error)") << "the deepest nesting allowed";
}

} // namespace
} // namespace qm::io
