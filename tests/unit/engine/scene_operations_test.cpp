// Set-up loading, the lookup by name and target visibility on a fake panel.
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "scene/object_lookup.h"
#include "scene/setup_loading.h"
#include "scene/target_visibility.h"

namespace qm::test {
namespace {

// Tests New Morph, loading a stored set-up, capture by name and the hiding of targets on a
// FakePanel. StoredSetUp builds a set-up through New Morph, then drops the module state and the
// panel while the host keeps its objects. A load must therefore find everything again by name from
// the stored group.
class SceneOperations : public EngineTest {
protected:
  // A stored set-up as New Morph leaves it: the original "Orig" and the target "Smile"
  // in channel 1; then a new panel and empty module state, as after a reload.
  tsxSOBJ* StoredSetUp() {
    Capture(0, Mesh("Orig", {{0, 0, 0}}));
    Capture(1, Mesh("Smile", {{1, 0, 0}}));
    scene::NewMorph(panel_);
    tsxSOBJ* stored = morphinfo;
    // Only the module side forgets; the group, the nulls and the meshes stay in the host.
    ResetModuleState();
    panel_ = FakePanel();
    return stored;
  }
};

TEST_F(SceneOperations, NewMorphNamesTheNullsAndShowsTheSetUp) {
  tsxSOBJ* selection = Mesh("Lamp", {{0, 0, 0}});
  Host().Select(selection);
  scene::NewMorph(panel_);
  ASSERT_NE(morphinfo, nullptr);
  EXPECT_EQ(Host().Name(morphinfo), "QM-Morph");
  // One child per channel: the 20 channel nulls.
  EXPECT_EQ(Host().Children(morphinfo).size(), 20u);
  EXPECT_EQ(Host().Name(nullobj[19]), "Ch19-Unselected");
  EXPECT_EQ(panel_.setUpShown, "QM-Morph");
  EXPECT_TRUE(panel_.buttonEnabled[0]);
  EXPECT_EQ(Host().Selection(), selection) << "the user's selection comes back";
}

TEST_F(SceneOperations, LoadingCapturesEveryStoredObjectWithoutRenamingTheNulls) {
  Host().Select(StoredSetUp());
  const std::vector<std::string> messages = scene::LoadSetUp(panel_);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(panel_.Caption(0), "Orig");
  EXPECT_EQ(panel_.Caption(1), "Smile");
  EXPECT_EQ(panel_.Caption(2), kUnselected);
  EXPECT_EQ(channelobj[1], Host().FindTopLevel("Smile"));
  // The null keeps the name New Morph gave it, so the load captured without renaming.
  EXPECT_EQ(Host().Name(nullobj[1]), "Ch1-Smile");
  EXPECT_FALSE(panel_.flags.loadingsetup);
  EXPECT_EQ(panel_.setUpShown, "QM-Morph");
  EXPECT_TRUE(panel_.substitutes.empty());
}

TEST_F(SceneOperations, AMissingObjectIsOfferedASubstituteAndTheLoadGoesOn) {
  tsxSOBJ* stored = StoredSetUp();
  // Renamed in the host, "Smile" is no longer found.
  tsxGNodeSetName(Host().FindTopLevel("Smile"), "Grin");
  Host().Select(stored);
  EXPECT_TRUE(scene::LoadSetUp(panel_).empty());
  // The substitute is offered under the stored name and for channel 1 only; Orig is still found
  // and captured.
  EXPECT_EQ(panel_.substitutes, (std::vector<std::pair<int, std::string>>{{1, "Smile"}}));
  EXPECT_EQ(panel_.Caption(0), "Orig");
  EXPECT_EQ(panel_.setUpShown, "QM-Morph");
}

// What Load says of a selection that is not a stored set-up.
struct InvalidSetUpCase {
  const char* name;
  int children; // -1: nothing selected
};

const InvalidSetUpCase kInvalidSetUps[] = {
    {"nothing selected", -1},
    {"a plain mesh", 0},
    {"a group of three", 3},
    {"a group of nineteen channel nulls' cubes and no twentieth", 19},
};

TEST_F(SceneOperations, ASelectionThatIsNoSetUpIsInvalidAndChangesNothing) {
  for (const InvalidSetUpCase& c : kInvalidSetUps) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    scene::NewMorph(panel_); // the set-up in use
    // The set-up in use before the load, which an invalid load must leave as it was.
    const tsxSOBJ* inUse = morphinfo;
    const auto nullsInUse = nullobj;
    // A fresh panel, so a select button enabled after this point could only come from the failed
    // load.
    panel_ = FakePanel();
    tsxSOBJ* selection = nullptr;
    if (c.children == 0) selection = Mesh("Plain", {{0, 0, 0}});
    if (c.children > 0) {
      std::vector<tsxSOBJ*> cubes;
      for (int k = 0; k < c.children; ++k)
        cubes.push_back(Host().CreatePolyhedron("Cube", {{0, 0, 0}}));
      selection = Host().CreateGroup("Group", cubes);
      Host().AddToScene(selection);
    }
    Host().Select(selection);
    EXPECT_EQ(scene::LoadSetUp(panel_),
              (std::vector<std::string>{"Invalid Morph Information Object"}));
    EXPECT_EQ(panel_.setUpShown, "");
    EXPECT_FALSE(panel_.flags.loadingsetup);
    EXPECT_EQ(morphinfo, inUse);
    EXPECT_EQ(nullobj, nullsInUse);
    EXPECT_FALSE(panel_.buttonEnabled[1]) << "no select button was made available";
  }
}

TEST_F(SceneOperations, TheLookupCapturesByExactNameAndIgnoresUnselected) {
  Capture(0, Mesh("Orig", {{0, 0, 0}}));
  tsxSOBJ* smile = Mesh("Smile", {{1, 0, 0}});
  // Unselected is the caption of an empty channel, so it is skipped without offering a substitute.
  EXPECT_FALSE(scene::FindAndCapture(panel_, 3, kUnselected).has_value());
  EXPECT_EQ(panel_.Caption(3), kUnselected);
  // The match is case-sensitive: smile is not found, so a substitute is offered for it.
  EXPECT_FALSE(scene::FindAndCapture(panel_, 3, "smile").has_value());
  EXPECT_EQ(panel_.substitutes, (std::vector<std::pair<int, std::string>>{{3, "smile"}}));
  EXPECT_FALSE(scene::FindAndCapture(panel_, 3, "Smile").has_value());
  EXPECT_EQ(channelobj[3], smile);
  // The object found by name ends up selected in the host.
  EXPECT_EQ(Host().Selection(), smile);
}

TEST_F(SceneOperations, HidingReachesOnlyCapturedObjects) {
  tsxSOBJ* orig = Mesh("Orig", {{0, 0, 0}});
  tsxSOBJ* other = Mesh("Other", {{0, 0, 0}});
  Capture(0, orig);
  channelobj[5] = other; // a handle whose channel shows "Unselected"
  scene::SetTargetsHidden(panel_, true);
  EXPECT_FALSE(Host().Visible(orig));
  // Hiding goes by what the panel shows as captured, not by the handle in channelobj.
  EXPECT_TRUE(Host().Visible(other));
  scene::SetTargetsHidden(panel_, false);
  EXPECT_TRUE(Host().Visible(orig));
  // One scene redraw per call to SetTargetsHidden.
  EXPECT_EQ(Host().SceneDrawCount(), 2);
}

} // namespace
} // namespace qm::test
