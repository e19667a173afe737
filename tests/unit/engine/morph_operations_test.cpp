// The morph engine's operations on a fake panel: capture, the blend, the animated
// object.
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "morph/animated_object.h"
#include "morph/blend_run.h"

namespace qm::test {
namespace {

using MorphOperations = EngineTest;

// What capturing a selection into a channel does, by the selection and the set-up.
struct CaptureCase {
  const char* name;
  int channel;
  int selectionVertices;    // 0: nothing selected
  bool selectAnimated;      // the selection is the bound animated object
  bool captured;            // the channel holds the selection afterwards
  const char* refusalStart; // null: no refusal
};

// Every case except the original first captures a two-vertex Orig into channel 0, so a target
// matches when it also has two vertices.
const CaptureCase kCaptureCases[] = {
    {"original", 0, 3, false, true, nullptr},
    {"target of the original's vertex count", 4, 2, false, true, nullptr},
    {"target of another vertex count, left out without a word", 4, 5, false, false, nullptr},
    {"empty selection into a target", 7, 0, false, false, nullptr},
    {"the animated object as original", 0, 2, true, false, "\"Anim\" is the animated object"},
    {"the animated object as target", 3, 2, true, false, "\"Anim\" is the animated object"},
};

TEST_F(MorphOperations, CaptureTakesTheSelectionOrSaysWhyNot) {
  for (const CaptureCase& c : kCaptureCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new host, empty module state and a new panel, so captures from earlier
    // cases cannot leak in.
    StartAfresh();
    const std::vector<tsxVec3f> two{{0, 0, 0}, {1, 1, 1}};
    if (c.channel != 0) {
      ASSERT_TRUE(Capture(0, Mesh("Orig", two)).captured);
    }
    tsxSOBJ* selection = nullptr;
    if (c.selectAnimated) {
      animobj = Mesh("Anim", two);
      // Bound the way Select Animated Object leaves it: the handle in animobj and the flag set.
      panel_.flags.animbound = true;
      selection = animobj;
    } else if (c.selectionVertices > 0) {
      // The vertices all lie at the origin; only their count differs between cases.
      selection = Mesh("Picked", std::vector<tsxVec3f>(std::size_t(c.selectionVertices)));
    }
    // The caption before the capture, so a refused or skipped capture can be shown to leave it
    // untouched.
    const std::string before = panel_.Caption(c.channel);

    const morph::CaptureResult result = Capture(c.channel, selection);

    EXPECT_EQ(result.captured, c.captured);
    // The non-null check keeps a null selection from matching an empty channel slot.
    EXPECT_EQ(channelobj[std::size_t(c.channel)] == selection && selection, c.captured);
    EXPECT_EQ(panel_.Caption(c.channel), c.captured ? Host().Name(selection) : before);
    EXPECT_EQ(panel_.sliderEnabled[std::size_t(c.channel)], c.captured);
    ASSERT_EQ(result.refusal.has_value(), c.refusalStart != nullptr);
    if (c.refusalStart) {
      // rfind from position 0 only matches at the start, so this checks that the refusal begins
      // with the expected text.
      EXPECT_EQ(result.refusal->rfind(c.refusalStart, 0), 0u) << *result.refusal;
    }
  }
}

TEST_F(MorphOperations, CapturingTheOriginalSetsTheVertexCountAndOpensEverySelectButton) {
  Capture(0, Mesh("Orig", std::vector<tsxVec3f>(5)));
  EXPECT_EQ(originalvxcount, 5);
  for (bool enabled : panel_.buttonEnabled)
    EXPECT_TRUE(enabled);
}

TEST_F(MorphOperations, TheBlendReadsThePanelsSlidersBoxesAndToleranceAndWritesTheHostsArray) {
  Capture(0, Mesh("Orig", {{0, 0, 0}}));
  Capture(1, Mesh("Moved", {{1, 0, 0}}));
  Capture(2, Mesh("Still", {{0, 0, 0}}));
  panel_.sliders[1] = 100;
  panel_.sliders[2] = 100;
  morph::RunBlend(panel_);
  ASSERT_NE(animobj, nullptr) << "the first run makes the animated object";
  EXPECT_EQ(panel_.animatedName, "Orig");
  EXPECT_TRUE(panel_.flags.animbound);
  // Orig and Moved at 100 each give 1·100/(100+100), about 0.5; Still equals the original, so in
  // delta mode it adds nothing.
  EXPECT_EQ(Host().Vertices(animobj).at(0).x, 0.49999997f) << "Still drops out in delta mode";
  panel_.delta[2] = false;
  morph::RunBlend(panel_);
  // With Still's delta mode off, it joins the average as a plain shape: 1·100/300, about one
  // third.
  EXPECT_EQ(Host().Vertices(animobj).at(0).x, 0.33333331f);
  EXPECT_EQ(Host().DrawCount(animobj), 2);
  panel_.flags.animatingchannels = true;
  morph::RunBlend(panel_);
  EXPECT_EQ(Host().DrawCount(animobj), 2) << "no redraw while the channels are walked";
}

TEST_F(MorphOperations, TheBlendDoesNothingUntilTheOriginalIsCapturedOnThePanel) {
  channelobj[0] = Mesh("Orig", {{0, 0, 0}}); // a handle left by an earlier panel
  Host().ClearCalls();
  morph::RunBlend(panel_);
  // The panel's caption for channel 0 still reads Unselected, and with that the blend makes no
  // host call at all, despite the handle.
  EXPECT_TRUE(Host().Calls().empty());
  EXPECT_EQ(animobj, nullptr);
}

TEST_F(MorphOperations, AFailedCopyEndsTheBlendQuietly) {
  Capture(0, Mesh("Orig", {{0, 0, 0}}));
  // The host's copy call is made to return zero, so no animated object can be made.
  Host().InjectFault("tsxGNodeCopy", {standin::FaultAction::ReturnZero});
  EXPECT_NO_THROW(morph::RunBlend(panel_));
  EXPECT_EQ(animobj, nullptr);
}

// Select Animated Object, by what is selected.
struct SelectAnimatedCase {
  const char* name;
  const char* selection; // null: nothing selected
  const char* refusal;   // null: bound
};

// Every case captures Orig (2 vertices) into channel 0 and Target (2 vertices) into channel 2, and
// adds the free meshes Small, Result and Bigger with 1, 2 and 3 vertices.
const SelectAnimatedCase kSelectAnimatedCases[] = {
    {"nothing selected", nullptr, "Select the object to animate in the scene first."},
    {"the original", "Orig",
     "\"Orig\" is captured as the original. The blend would overwrite it, so it cannot be the "
     "animated object."},
    {"a target", "Target",
     "\"Target\" is captured as target 2. The blend would overwrite it, so it cannot be the "
     "animated object."},
    {"too few vertices", "Small",
     "\"Small\" has 1 vertices; the animated object needs at least as many as the original, 2."},
    {"as many vertices", "Result", nullptr},
    {"more vertices", "Bigger", nullptr},
};

TEST_F(MorphOperations, SelectAnimatedObjectBindsOnlyWhatTheBlendMayWrite) {
  for (const SelectAnimatedCase& c : kSelectAnimatedCases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    Capture(0, Mesh("Orig", std::vector<tsxVec3f>(2)));
    Capture(2, Mesh("Target", std::vector<tsxVec3f>(2)));
    Mesh("Small", std::vector<tsxVec3f>(1));
    Mesh("Result", std::vector<tsxVec3f>(2));
    Mesh("Bigger", std::vector<tsxVec3f>(3));
    Host().Select(c.selection ? Host().FindTopLevel(c.selection) : nullptr);

    const morph::Refusal refusal = morph::SelectAnimatedObject(panel_);

    if (c.refusal) {
      EXPECT_EQ(refusal, c.refusal);
      EXPECT_EQ(animobj, nullptr);
      // A refusal binds nothing and leaves the flag clear.
      EXPECT_FALSE(panel_.flags.animbound);
    } else {
      EXPECT_FALSE(refusal.has_value());
      EXPECT_EQ(animobj, Host().FindTopLevel(c.selection));
      EXPECT_EQ(panel_.animatedName, c.selection);
      EXPECT_TRUE(panel_.flags.animbound);
    }
  }
}

TEST_F(MorphOperations, CreateAnimatedObjectNeedsAnOriginal) {
  EXPECT_EQ(morph::CreateAnimatedObjectFromOriginal(panel_),
            "Capture an original first: the animated object is made as a copy of it.");
  EXPECT_EQ(animobj, nullptr);
  Capture(0, Mesh("Orig", {{1, 2, 3}}));
  // The new object must be placed at originlocation, not at the original's own location {1, 2, 3}.
  panel_.flags.originlocation = {4, 5, 6};
  EXPECT_FALSE(morph::CreateAnimatedObjectFromOriginal(panel_).has_value());
  ASSERT_NE(animobj, nullptr);
  EXPECT_EQ(Host().Location(animobj).x, 4.0f);
  // The copy gets a script, so it can take vertex keys.
  EXPECT_TRUE(Host().HasScript(animobj));
  EXPECT_EQ(panel_.animatedName, "Orig");
}

} // namespace
} // namespace qm::test
