// The scene as the plug-in relies on it: its own vertex arrays, copies, grouping
// order, walks, adding and deleting.
#include "standin_fixture.h"

#include <cmath>
#include <set>
#include <tuple>

namespace qm::standin::testing {
namespace {

using SceneTest = StandinTest;

// The plug-in gets a pointer into the host's own storage, so a write through it is the mesh's new
// vertex, with no call to store it back.
TEST_F(SceneTest, VertexArrayIsTheHostsOwnAndWritesChangeTheMesh) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  tsxVec3f* vertices = tsxPolyhGetVxArray(mesh);
  ASSERT_NE(vertices, nullptr);
  // A mesh made by SceneMesh has three vertices and is top-level in the scene, as the copy and
  // delete tests below also rely on.
  EXPECT_EQ(tsxPolyhGetNbrVxs(mesh), 3);
  EXPECT_EQ(tsxPolyhGetVxArray(mesh), vertices) << "the same array on every call";

  vertices[1] = {5, 6, 7};
  EXPECT_EQ(host().Vertices(mesh)[1], (tsxVec3f{5, 6, 7}));
}

TEST_F(SceneTest, CubeHasEightCornersAtHalfItsSizesAndStaysOutOfTheScene) {
  // Sizes 2, 4 and 6 put the corners at plus or minus 1, 2 and 3, half of each size.
  tsxSOBJ* cube = tsxCreateCube(1, 2, 4, 6);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(host().Name(cube), "Cube");
  // Creating the cube does not add it to the scene.
  EXPECT_TRUE(host().TopLevel().empty());
  // Only the low byte of the cube's type is compared; SceneMesh's full type matches the code
  // exactly in the next test.
  EXPECT_EQ(tsxSobjGetType(cube) & 0xFF, kTsxTypePolyhedron);
  EXPECT_EQ(tsxIsGNode(cube), 1);

  // Equal magnitudes alone would allow repeated corners; eight distinct tuples prove every sign
  // combination appears once.
  std::set<std::tuple<float, float, float>> corners;
  for (const tsxVec3f& v : host().Vertices(cube)) {
    EXPECT_EQ(std::abs(v.x), 1.0f);
    EXPECT_EQ(std::abs(v.y), 2.0f);
    EXPECT_EQ(std::abs(v.z), 3.0f);
    corners.insert({v.x, v.y, v.z});
  }
  EXPECT_EQ(corners.size(), 8u);
}

TEST_F(SceneTest, KindsHaveTheirTypeCodesAndOnlyMarkersAreNoGNodes) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  tsxSOBJ* group = host().CreateGroup("Group", {});
  tsxSOBJ* marker = host().CreateMarker("Marker");
  EXPECT_EQ(tsxSobjGetType(mesh), kTsxTypePolyhedron);
  EXPECT_NE(tsxSobjGetType(group) & 0xFF, kTsxTypePolyhedron);
  EXPECT_NE(tsxSobjGetType(marker) & 0xFF, kTsxTypePolyhedron);
  EXPECT_EQ(tsxIsGNode(group), 1);
  EXPECT_EQ(tsxIsGNode(marker), 0);
  // Lights and cameras are geometric nodes with a name and a location, as in a host.
  for (tsxSOBJ* node : {host().CreateLight("Lamp"), host().CreateCamera("View")}) {
    EXPECT_NE(tsxSobjGetType(node) & 0xFF, kTsxTypePolyhedron);
    EXPECT_NE(tsxSobjGetType(node), tsxSobjGetType(group));
    EXPECT_EQ(tsxIsGNode(node), 1);
    // The buffer of 8 holds the 4 letters of "Lamp" or "View" and the terminator, and the call
    // answers the name's length, 4.
    char name[8] = {};
    EXPECT_EQ(tsxGNodeGetName(node, name, 8), 4);
    EXPECT_EQ(std::string(name), host().Name(node));
    tsxVec3f location{1, 2, 3};
    tsxGNodeSetLocation(node, &location);
    EXPECT_EQ(host().Location(node), location);
    EXPECT_EQ(tsxPolyhGetNbrVxs(node), 0);
    // LastCall() reports the outcome of the most recent tsx call, here the vertex count refused on
    // a node with no vertices.
    EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "no vertices";
  }
}

TEST_F(SceneTest, AGNodeIsInTheSceneAtAnyDepthUntilItIsDeleted) {
  tsxSOBJ* lamp = host().CreateLight("Lamp");
  host().AddToScene(lamp);
  tsxSOBJ* child = host().CreatePolyhedron("Child", {{0, 0, 0}});
  tsxSOBJ* inner = host().CreateGroup("Inner", {child});
  tsxSOBJ* outer = host().CreateGroup("Outer", {inner});
  tsxSOBJ* loose = host().CreatePolyhedron("Loose", {});
  // Being in the scene depends on the whole parent chain: child's group is not yet added, so child
  // is not in it.
  EXPECT_EQ(tsxIsGNodeInScene(child), 0) << "its group is not in the scene yet";
  host().AddToScene(outer);
  const struct {
    tsxSOBJ* node;
    tsxBOOL8 answer;
  } cases[] = {{lamp, 1}, {outer, 1}, {inner, 1}, {child, 1}, {loose, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(tsxIsGNodeInScene(c.node), c.answer) << host().Name(c.node);
    EXPECT_EQ(LastCall().status, CallStatus::Ok);
  }
  // A deleted node is known to the host and is no longer in the scene: not an error.
  tsxSobjDelete(inner);
  EXPECT_EQ(tsxIsGNodeInScene(child), 0);
  EXPECT_EQ(LastCall().status, CallStatus::Ok);
  EXPECT_EQ(tsxIsGNodeInScene(outer), 1);

  // A null handle gives InvalidHandle, while a known node of the wrong kind gives BadArgument, as
  // the marker below shows.
  EXPECT_EQ(tsxIsGNodeInScene(nullptr), 0);
  EXPECT_EQ(LastCall().status, CallStatus::InvalidHandle);
  tsxSOBJ* marker = host().CreateMarker("Marker");
  host().AddToScene(marker);
  EXPECT_EQ(tsxIsGNodeInScene(marker), 0);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "not a G-node";
}

// The copy takes name, location, vertices and faces, but not the script or the location keys, and
// it starts outside the scene.
TEST_F(SceneTest, CopyIsDeepWithItsOwnArrayAndOutsideTheScene) {
  tsxSOBJ* original = SceneMesh("Original");
  host().SetFaces(original, {{0, 1, 2}});
  host().SetLocation(original, {1, 2, 3});
  host().AddLocationKey(original, 4, {1, 2, 3});

  tsxGNODE* copy = nullptr;
  tsxGNodeCopy(original, &copy);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, original);
  EXPECT_EQ(host().Name(copy), "Original");
  EXPECT_EQ(host().Location(copy), (tsxVec3f{1, 2, 3}));
  EXPECT_EQ(host().Vertices(copy), host().Vertices(original));
  EXPECT_EQ(host().Faces(copy), (std::vector<standin::Face>{{0, 1, 2}}));
  EXPECT_FALSE(host().HasScript(copy));
  EXPECT_TRUE(host().LocationKeys(copy).empty());
  EXPECT_EQ(host().TopLevel(), std::vector<tsxSOBJ*>{original});

  // Writing to the copy's array leaves the original unchanged, so each copy has its own array.
  tsxPolyhGetVxArray(copy)[0] = {9, 9, 9};
  EXPECT_EQ(host().Vertices(original)[0], (tsxVec3f{0, 0, 0}));

  // Adding the copy appends it after the existing top-level node.
  tsxSceneAddObject(copy, 1);
  EXPECT_EQ(host().TopLevel(), (std::vector<tsxSOBJ*>{original, copy}));
}

TEST_F(SceneTest, FacesAreRefusedUnlessEveryCornerIsAVertexOfTheMesh) {
  tsxSOBJ* mesh = SceneMesh("Tri");
  host().SetFaces(mesh, {{0, 1, 2}});
  // Three faces to refuse: only two corners, index 3 on a three-vertex mesh, and a negative index.
  const std::vector<std::vector<standin::Face>> bad{{{0, 1}}, {{0, 1, 3}}, {{-1, 0, 1}}};
  for (const auto& faces : bad)
    EXPECT_THROW(host().SetFaces(mesh, faces), standin::EStandinError);
  // A refused call keeps the previous faces whole, with no partial update.
  EXPECT_EQ(host().Faces(mesh), (std::vector<standin::Face>{{0, 1, 2}})) << "nothing changed";
  // A marker takes no faces at all, not even an empty list.
  EXPECT_THROW(host().SetFaces(host().CreateMarker("L"), {}), standin::EStandinError);
}

TEST_F(SceneTest, CopyOfAGroupCopiesItsChildren) {
  tsxSOBJ* child = host().CreatePolyhedron("Child", {{1, 1, 1}});
  tsxSOBJ* group = host().CreateGroup("Group", {child});
  tsxGNODE* copy = nullptr;
  tsxGNodeCopy(group, &copy);
  ASSERT_NE(copy, nullptr);
  const auto children = host().Children(copy);
  ASSERT_EQ(children.size(), 1u);
  // The group's child is copied as a new node with the same name, and the original group keeps its
  // own child.
  EXPECT_NE(children[0], child);
  EXPECT_EQ(host().Name(children[0]), "Child");
  EXPECT_EQ(host().Children(group), std::vector<tsxSOBJ*>{child});
}

TEST_F(SceneTest, CopyRefusesMarkersAndNullOutPointers) {
  tsxSOBJ* marker = host().CreateMarker("Light");
  // copy starts as a non-null value so the test can see the refused call set it back to null.
  tsxGNODE* copy = marker;
  tsxGNodeCopy(marker, &copy);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);

  // With no out pointer to write to, the call fails with BadArgument.
  tsxGNodeCopy(SceneMesh("Mesh"), nullptr);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
}

// The morph information object is built this way: a seed cube outside the scene,
// then one null after another grouped with the current object.
TEST_F(SceneTest, GroupingWithTheSelectionKeepsTheFirstChildFirstAndAppendsTheRest) {
  tsxSOBJ* group = tsxCreateCube(1, 1e-6f, 1e-6f, 1e-6f);
  tsxSOBJ* seed = group;
  std::vector<tsxSOBJ*> nulls;
  for (int k = 0; k < 3; ++k) {
    nulls.push_back(tsxCreateCube(1, 1e-6f, 1e-6f, 1e-6f));
    // On the first pass the selection is the seed cube, so a new group is made; on later passes it
    // is that group, which takes the null itself.
    tsxSelectSobj(group, 0, 1);
    tsxSOBJ* grouped = tsxGroupAtCurrobj(nulls.back());
    ASSERT_NE(grouped, nullptr);
    if (k > 0) {
      EXPECT_EQ(grouped, group) << "a selected group takes the object itself";
    }
    group = grouped;
  }
  EXPECT_EQ(host().Kind(group), NodeKind::Group);
  // The seed stays first and each null follows in the order it was grouped.
  EXPECT_EQ(host().Children(group), (std::vector<tsxSOBJ*>{seed, nulls[0], nulls[1], nulls[2]}));
  EXPECT_TRUE(host().TopLevel().empty()) << "the seed was outside the scene, so is the group";

  tsxSceneAddObject(group, 1);
  // The first child is the seed, so deleting it leaves the three nulls and keeps the group in the
  // scene.
  tsxSobjDelete(tsxGNodeGetFirstChild(group));
  EXPECT_EQ(host().Children(group), nulls);
  EXPECT_TRUE(host().IsDeleted(seed));
  EXPECT_EQ(host().TopLevel(), std::vector<tsxSOBJ*>{group});
}

TEST_F(SceneTest, NewGroupTakesTheCurrentObjectsPlace) {
  tsxSOBJ* a = SceneMesh("A");
  tsxSOBJ* current = SceneMesh("Current");
  // Object leaves its top-level slot before the group is put in, so the group lands where Current
  // was, between A and B.
  tsxSOBJ* object = SceneMesh("Object"); // a neighbour: leaves before the group goes in
  tsxSOBJ* b = SceneMesh("B");
  tsxSelectSobj(current, 0, 1);

  tsxSOBJ* group = tsxGroupAtCurrobj(object);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(host().TopLevel(), (std::vector<tsxSOBJ*>{a, group, b}));
  // The current object becomes the group's first child and the grouped object its second.
  EXPECT_EQ(host().Children(group), (std::vector<tsxSOBJ*>{current, object}));
  EXPECT_EQ(host().Parent(current), group);
}

TEST_F(SceneTest, GroupedObjectLeavesItsPreviousGroup) {
  tsxSOBJ* object = host().CreatePolyhedron("Object", {});
  tsxSOBJ* other = host().CreatePolyhedron("Other", {});
  tsxSOBJ* oldGroup = host().CreateGroup("Old", {object, other});
  tsxSOBJ* newGroup = host().CreateGroup("New", {});
  host().Select(newGroup);

  // With a group selected, the object is moved into it and the same group is returned.
  EXPECT_EQ(tsxGroupAtCurrobj(object), newGroup);
  // The object is taken out of its old group first, so it never has two parents.
  EXPECT_EQ(host().Children(oldGroup), std::vector<tsxSOBJ*>{other});
  EXPECT_EQ(host().Children(newGroup), std::vector<tsxSOBJ*>{object});
}

TEST_F(SceneTest, GroupingThatCannotWorkAnswersNullAndChangesNothing) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  tsxSOBJ* inner = host().CreatePolyhedron("Inner", {});
  tsxSOBJ* outer = host().CreateGroup("Outer", {inner});
  host().AddToScene(outer);

  struct Case {
    const char* what;
    tsxSOBJ* selected;
    tsxSOBJ* object;
  };
  // The three refused cases: no selection, grouping an object with itself, and grouping an
  // ancestor into its own descendant.
  for (const Case& c :
       {Case{"no current object", nullptr, mesh}, Case{"object is the current object", mesh, mesh},
        Case{"object contains the current object", inner, outer}}) {
    SCOPED_TRACE(c.what);
    host().Select(c.selected);
    EXPECT_EQ(tsxGroupAtCurrobj(c.object), nullptr);
    EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
    // After each refused call the top-level order and outer's children are as before.
    EXPECT_EQ(host().TopLevel(), (std::vector<tsxSOBJ*>{mesh, outer}));
    EXPECT_EQ(host().Children(outer), std::vector<tsxSOBJ*>{inner});
  }
}

TEST_F(SceneTest, WalksVisitTopLevelAndChildrenInOrder) {
  tsxSOBJ* a = SceneMesh("A");
  tsxSOBJ* c1 = host().CreatePolyhedron("C1", {});
  tsxSOBJ* c2 = host().CreatePolyhedron("C2", {});
  tsxSOBJ* group = host().CreateGroup("G", {c1, c2});
  host().AddToScene(group);
  tsxSOBJ* marker = host().CreateMarker("Light");
  host().AddToScene(marker);
  // "After" follows the marker at top level, but a walk that checks tsxIsGNode stops at the marker
  // and never reaches it.
  SceneMesh("After");

  EXPECT_EQ(tsxSceneGetFirstNode(), a);
  EXPECT_EQ(tsxGNodeGetNext(a), group);
  EXPECT_EQ(tsxGNodeGetNext(group), marker);
  EXPECT_EQ(tsxIsGNode(marker), 0) << "a top-level walk stops here";
  EXPECT_EQ(tsxGNodeGetFirstChild(group), c1);
  EXPECT_EQ(tsxGNodeGetNext(c1), c2);
  // The last sibling's next is null, whether among top-level nodes or a group's children.
  EXPECT_EQ(tsxGNodeGetNext(c2), nullptr);
  EXPECT_EQ(tsxGNodeGetFirstChild(a), nullptr);
  // A node outside the scene has no next node.
  EXPECT_EQ(tsxGNodeGetNext(tsxCreateCube(1, 1, 1, 1)), nullptr) << "not in the scene";

  EXPECT_EQ(tsxGNodeGetNext(marker), nullptr);
  // Markers can be returned by a walk but cannot be passed to the GNode functions.
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "GNode functions refuse markers";
}

TEST_F(SceneTest, EmptySceneHasNoFirstNode) { EXPECT_EQ(tsxSceneGetFirstNode(), nullptr); }

TEST_F(SceneTest, AddingTwiceIsANoOpAndAGroupsChildCannotBeAdded) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  // Adding a node already at top level reports Ok and leaves a single entry.
  tsxSceneAddObject(mesh, 1);
  EXPECT_EQ(LastCall().status, CallStatus::Ok);
  EXPECT_EQ(host().TopLevel(), std::vector<tsxSOBJ*>{mesh});

  tsxSOBJ* child = host().CreatePolyhedron("Child", {});
  host().CreateGroup("G", {child});
  // A node inside a group cannot also be added at top level.
  tsxSceneAddObject(child, 1);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
  EXPECT_EQ(host().TopLevel(), std::vector<tsxSOBJ*>{mesh});
}

TEST_F(SceneTest, DeletingRemovesTheSubtreeAndEmptiesASelectionInside) {
  tsxSOBJ* child = host().CreatePolyhedron("Child", {{1, 2, 3}});
  tsxSOBJ* group = host().CreateGroup("G", {child});
  host().AddToScene(group);
  tsxSOBJ* other = SceneMesh("Other");
  tsxVec3f* vertices = tsxPolyhGetVxArray(child);
  tsxSelectSobj(child, 0, 1);

  tsxSobjDelete(group);
  EXPECT_EQ(host().TopLevel(), std::vector<tsxSOBJ*>{other});
  EXPECT_TRUE(host().IsDeleted(group));
  EXPECT_TRUE(host().IsDeleted(child));
  // The selected child was inside the deleted group, so the selection is now empty.
  EXPECT_EQ(tsxGetCurrentSelection(), nullptr);
  // The deleted mesh's array stays allocated until the host is reset, so a stale
  // pointer held by the plug-in reads and writes harmlessly.
  vertices[0].x += 1;
  // The stale array still held 1 in x, so after the write the deleted mesh reads 2.
  EXPECT_EQ(host().Vertices(child)[0].x, 2.0f);
}

TEST_F(SceneTest, SelectionFollowsSelectSobjAndNullEmptiesIt) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  tsxSOBJ* outside = tsxCreateCube(1, 1, 1, 1);
  tsxSelectSobj(mesh, 0, 1);
  EXPECT_EQ(tsxGetCurrentSelection(), mesh);
  tsxSelectSobj(outside, 0, 0);
  // The selection may be a node outside the scene, such as a fresh cube.
  EXPECT_EQ(tsxGetCurrentSelection(), outside) << "objects outside the scene can be selected";
  tsxSelectSobj(nullptr, 0, 0);
  EXPECT_EQ(tsxGetCurrentSelection(), nullptr);
  // Reading the selection is itself a recorded call, so LastCall names it.
  EXPECT_EQ(LastCall().function, "tsxGetCurrentSelection");
}

TEST_F(SceneTest, NodePropertiesAreKeptPerNode) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  tsxSOBJ* other = SceneMesh("Other");
  tsxVec3f location{1.5f, -2, 3};
  tsxGNodeSetLocation(mesh, &location);
  tsxVec3f read{};
  tsxGNodeGetLocation(mesh, &read);
  EXPECT_EQ(read, location);

  // Uniform scaling multiplies onto the current scale: 1 times 1e-6 times 2 gives 2e-6, compared
  // with FLOAT_EQ because the product is rounded.
  tsxGNodeScaleUniform(mesh, 1e-6f, 0);
  tsxGNodeScaleUniform(mesh, 2.0f, 0);
  EXPECT_FLOAT_EQ(host().Scale(mesh), 2e-6f);
  // Scaling only changes the node's scale value, so vertex 1 keeps its stored {1, 0, 0}.
  EXPECT_EQ(host().Vertices(mesh)[1], (tsxVec3f{1, 0, 0})) << "scaling leaves the vertex array";

  tsxMNodeSetInvisible(mesh);
  EXPECT_FALSE(host().Visible(mesh));
  tsxMNodeSetVisible(mesh);
  EXPECT_TRUE(host().Visible(mesh));

  tsxGNodeDraw(mesh);
  tsxGNodeDraw(mesh);
  tsxSceneDraw();
  // Each node draw counts once for that node, and a scene draw is counted apart from node draws.
  EXPECT_EQ(host().DrawCount(mesh), 2);
  EXPECT_EQ(host().SceneDrawCount(), 1);

  // Setting properties on one mesh leaves another at its defaults: origin, scale 1, no draws.
  EXPECT_EQ(host().Location(other), (tsxVec3f{0, 0, 0}));
  EXPECT_FLOAT_EQ(host().Scale(other), 1.0f);
  EXPECT_EQ(host().DrawCount(other), 0);
}

TEST_F(SceneTest, MainViewWindowIsStableAndNotNull) {
  tsxHWND window = tsxGetMainViewHwnd();
  EXPECT_NE(window, nullptr);
  // Every call returns the same handle, which is also the one the host reports.
  EXPECT_EQ(tsxGetMainViewHwnd(), window);
  EXPECT_EQ(host().MainViewWindow(), window);
}

} // namespace
} // namespace qm::standin::testing
