// Finding scene objects by name, the substitute dialog, and loading a stored set-up
// through the chooser, driven as a user drives them on the real module.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "plugin_session.h"

namespace qm {
namespace {

using test::Channel;

// One null per channel: NullNames and Captions walk channels 0 to 19, and a stored set-up's
// children beyond the twentieth are ignored by the load.
constexpr int kChannels = 20;
// The single message shown when a chosen object is refused as a set-up.
constexpr const char* kInvalid = "Invalid Morph Information Object";
// Heights of the panel, expanded and collapsed to its menu strip.
constexpr const char* kExpanded = "362";
constexpr const char* kCollapsed = "40";

// Splits with getline, so a trailing newline adds no empty entry and empty text gives an empty
// list; list boxes and the forms listing are read through it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

// The twenty channel-null names of a set-up holding `objects` (channel -> object
// name); every other channel is stored empty.
std::vector<std::string> NullNames(const std::map<int, std::string>& objects) {
  // For example {{0, "Orig"}} gives Ch0-Orig, then Ch1-Unselected through Ch19-Unselected, in
  // channel order, which is the child order StoredSetUp gives the nulls.
  std::vector<std::string> names;
  for (int k = 0; k < kChannels; ++k) {
    const auto found = objects.find(k);
    names.push_back("Ch" + std::to_string(k) + "-" +
                    (found == objects.end() ? "Unselected" : found->second));
  }
  return names;
}

// Each test gets a fresh PluginSession; the helpers below read controls by path and drive them
// through the session's text commands.
class SetUpLoading : public ::testing::Test {
protected:
  standin::Control& Host() { return session_.Host(); }
  std::string Do(const std::string& command) { return session_.Do(command); }
  std::string Get(const std::string& path) { return session_.Get(path); }

  // A one-vertex mesh at top level (every mesh of a test has the same vertex count
  // unless it asks for more).
  tsxSOBJ* Mesh(const std::string& name, int vertices = 1) {
    // Only the count of points is chosen here; a capture compares it with the original's, as
    // FoundTargetOfAnotherVertexCountIsSelectedButNotCaptured shows.
    return session_.AddMesh(name, std::vector<tsxVec3f>(static_cast<std::size_t>(vertices)));
  }
  // A stored set-up at top level, as New Morph leaves one: a group of tiny meshes
  // named after the channels' objects.
  tsxSOBJ* StoredSetUp(const std::string& group, const std::vector<std::string>& nullNames) {
    std::vector<tsxSOBJ*> nulls;
    for (const std::string& name : nullNames)
      nulls.push_back(Host().CreatePolyhedron(name, {{0, 0, 0}}));
    // Only the group is passed to AddToScene: the nulls reach the scene as its children, in the
    // order given, which keeps them out of the top-level lookup and the chooser's list.
    tsxSOBJ* setUp = Host().CreateGroup(group, nulls);
    Host().AddToScene(setUp);
    return setUp;
  }
  std::vector<std::string> ChildNames(tsxSOBJ* group) {
    // Child names in order, used to check that a load leaves the nulls' names as stored.
    std::vector<std::string> names;
    for (tsxSOBJ* child : Host().Children(group))
      names.push_back(Host().Name(child));
    return names;
  }

  std::vector<std::string> Items(const std::string& form) {
    // One item per line of the list box's Items text.
    return Lines(Get(form + ".ListBox1.Items"));
  }
  // The user picks the first entry `name` in the dialog's list.
  void Choose(const std::string& form, const std::string& name) {
    const std::vector<std::string> items = Items(form);
    // The first match wins, so with duplicate names the earlier entry is chosen; a missing name
    // records a non-fatal failure and clicks nothing.
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == name) {
        Do("choose " + form + ".ListBox1 " + std::to_string(i));
        return;
      }
    }
    ADD_FAILURE() << name << " is not listed in " << form;
  }
  // The chooser's Load with `name` chosen.
  void LoadInChooser(const std::string& name) {
    Choose("Form2", name);
    // Button2 is the chooser's Load.
    Do("click Form2.Button2");
  }
  // A new panel (collapsed, the chooser open) and the chooser's Load of `name`.
  void OpenAndLoad(const std::string& name) {
    // A new panel opens collapsed with the chooser showing, so the load can follow at once.
    session_.ClickIcon();
    LoadInChooser(name);
  }
  bool Shown(const std::string& form) {
    // A form counts as shown only when the forms listing has the line with its name followed by 1.
    for (const std::string& line : Lines(Do("forms")))
      if (line == form + " 1") return true;
    return false;
  }
  std::string Caption(int channel) {
    return Get("Form1." + Channel("btnsel", channel) + ".Caption");
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (int k = 0; k < kChannels; ++k)
      captions.push_back(Caption(k));
    return captions;
  }
  // The host calls of one function, as the call log writes them.
  std::vector<std::string> CallsOf(const std::string& function) {
    std::vector<std::string> calls;
    // Kept in call order, so a test that clears the log first sees only the calls made after that.
    for (const standin::CallRecord& call : Host().Calls())
      if (call.function == function) calls.push_back(call.Text());
    return calls;
  }
  static std::string Selecting(const std::string& name) {
    // The exact text the log writes for selecting `name` with the arguments 0 and 1.
    return "tsxSelectSobj([" + name + "], 0, 1)";
  }
  void ExpectOnlyValidHandles() {
    // Every logged call is checked, not only the last, so any call the host marked as given an
    // invalid handle fails the test with that call's text.
    for (const standin::CallRecord& call : Host().Calls())
      EXPECT_NE(call.status, standin::CallStatus::InvalidHandle) << call.Text();
  }

  test::PluginSession session_;
};

// --- complete loads ---

TEST_F(SetUpLoading, AllTwentyFoundAreCapturedInChannelOrderWithoutRenamingTheNulls) {
  std::map<int, std::string> objects;
  for (int k = 0; k < kChannels; ++k) {
    // Meshes M0 to M19, one per channel, each named by its channel's null.
    objects[k] = "M";
    objects[k] += std::to_string(k); // appended: GCC 12 misreads "M" + string as overlapping
    Mesh(objects[k]);
  }
  // The user renamed the group in the host: its name is read, never expected.
  tsxSOBJ* setUp = StoredSetUp("Stored", NullNames(objects));
  session_.ClickIcon();
  // Clearing after the panel opens leaves only the chooser's Load in the log.
  Host().ClearCalls();
  LoadInChooser("Stored");

  // The chooser selects the set-up first, then each channel in turn selects its null and then the
  // object that null names: 41 selections for twenty channels.
  std::vector<std::string> expectedSelections{Selecting("Stored")};
  for (int k = 0; k < kChannels; ++k) {
    expectedSelections.push_back(Selecting(NullNames(objects)[static_cast<std::size_t>(k)]));
    expectedSelections.push_back(Selecting(objects[k]));
  }
  EXPECT_EQ(CallsOf("tsxSelectSobj"), expectedSelections);
  for (int k = 0; k < kChannels; ++k)
    EXPECT_EQ(Caption(k), objects[k]);
  for (const std::string& call : CallsOf("tsxGNodeSetName"))
    EXPECT_EQ(call.rfind("tsxGNodeSetName([Stored]", 0), 0u) << "a null renamed: " << call;
  EXPECT_EQ(ChildNames(setUp), NullNames(objects));
  EXPECT_EQ(Get("Form1.infoobj.Text"), "Stored");
  // All four are enabled after a complete load, where a refused set-up leaves record and frame
  // disabled.
  EXPECT_EQ(Get("Form1.Update2.Enabled"), "1");
  EXPECT_EQ(Get("Form1.btnrec.Enabled"), "1");
  EXPECT_EQ(Get("Form1.currframe.Enabled"), "1");
  EXPECT_EQ(Get("Form1.Update1.Enabled"), "1");
  EXPECT_TRUE(session_.Messages().empty());
  EXPECT_FALSE(Shown("Form2"));
  EXPECT_FALSE(Shown("Form3"));
  EXPECT_EQ(Get("Form1.Height"), kExpanded) << "the chooser's Load expands the new panel";

  // Once loaded, captures name the nulls again: the load flag is down and the loaded
  // nulls are the set-up's.
  session_.Capture(5, Mesh("Other"));
  // The sixth child is channel 5's null, renamed from Ch5-M5 to Ch5-Other.
  EXPECT_EQ(Host().Name(Host().Children(setUp)[5]), "Ch5-Other");
}

TEST_F(SetUpLoading, ChildrenAfterTheTwentiethAreIgnored) {
  Mesh("Orig");
  Mesh("Extra");
  std::vector<std::string> names = NullNames({{0, "Orig"}});
  // A twenty-first child whose name would match the mesh Extra.
  names.push_back("Ch20-Extra");
  StoredSetUp("Stored", names);
  session_.ClickIcon();
  Host().ClearCalls();
  LoadInChooser("Stored");
  // Neither that null nor Extra is selected, and no message follows: the load stops at twenty
  // children.
  for (const std::string& call : CallsOf("tsxSelectSobj")) {
    EXPECT_EQ(call.find("Extra"), std::string::npos) << call;
  }
  EXPECT_EQ(Get("Form1.infoobj.Text"), "Stored");
  EXPECT_TRUE(session_.Messages().empty());
}

TEST_F(SetUpLoading, RoundTripThroughANewPanelBringsTheSameChannelsBack) {
  // New Morph stores its set-up as the top-level group QM-Morph, which the reopened panel loads
  // back.
  session_.OpenWithNewSetup();
  session_.Capture(0, Mesh("Face"));
  session_.Capture(3, Mesh("Left-Brow"));
  session_.Capture(12, Mesh("Smile"));
  session_.Capture(19, Mesh("Blink"));
  const std::vector<std::string> before = Captions();
  // Closing the panel leaves the stored group in the scene for the next panel to find.
  Do("close Form1");

  OpenAndLoad("QM-Morph");
  // Channels never captured come back as Unselected, the captured ones with their objects' names.
  EXPECT_EQ(Captions(), before);
  EXPECT_EQ(Get("Form1.infoobj.Text"), "QM-Morph");
  EXPECT_TRUE(session_.Messages().empty());
  EXPECT_FALSE(Shown("Form3"));
}

TEST_F(SetUpLoading, LoadingBAfterAKeepsAsObjectsWhereBIsEmpty) {
  Mesh("Orig");
  Mesh("A1");
  Mesh("A2");
  // A fills channels 1 and 2; B below names only channel 1 and stores channel 2 as Unselected.
  StoredSetUp("A", NullNames({{0, "Orig"}, {1, "A1"}, {2, "A2"}}));
  OpenAndLoad("A");

  // Made after the panel opened: "Load Morphing Channels" lists the scene anew.
  Mesh("B1");
  StoredSetUp("B", NullNames({{0, "Orig"}, {1, "B1"}}));
  // The chooser is filled here, after B exists, so B can be chosen.
  Do("click Form1.Load2");
  EXPECT_EQ(Get("Form1.Height"), kCollapsed);
  LoadInChooser("B");
  EXPECT_EQ(Caption(1), "B1");
  // Channel 2 was Unselected in B, so the load leaves A's object in it rather than clearing it.
  EXPECT_EQ(Caption(2), "A2");
  EXPECT_EQ(Get("Form1.infoobj.Text"), "B");
  EXPECT_EQ(Get("Form1.Height"), kExpanded);
}

// --- invalid set-ups ---

TEST_F(SetUpLoading, ASetUpWithALightForItsSeventhChildChangesNothing) {
  // Set-up A, made by New Morph, with an original and a target at 40.
  session_.OpenWithNewSetup();
  // The set-up New Morph made, kept to check its nulls later.
  tsxSOBJ* a = Host().FindTopLevel("QM-Morph");
  session_.Capture(0, Mesh("Orig"));
  session_.Capture(1, Mesh("A1"));
  // Slider 1 at 40 gives target 1 the weight that is keyed below.
  Do("set Form1.bar1 40");
  // Set-up B names objects that are in the scene, and its seventh child is a light.
  std::vector<tsxSOBJ*> children;
  for (int k = 0; k < kChannels; ++k) {
    const std::string object = "Bee" + std::to_string(k);
    Mesh(object);
    const std::string name = "Ch" + std::to_string(k) + "-" + object;
    // Channel 6's null, the seventh child, is a light; every other child is a one-vertex mesh
    // whose name matches a Bee mesh in the scene.
    children.push_back(k == 6 ? Host().CreateLight(name)
                              : Host().CreatePolyhedron(name, {{0, 0, 0}}));
  }
  tsxSOBJ* b = Host().CreateGroup("B", children);
  Host().AddToScene(b);
  // A snapshot of the whole panel, to compare after the refused load.
  const std::string before = Do("dump Form1");

  Do("click Form1.Load2");
  LoadInChooser("B");
  // B is refused as a whole although its first six nulls name existing meshes: one message, the
  // chooser closed and the panel unchanged.
  EXPECT_EQ(session_.Messages(), std::vector<std::string>{kInvalid});
  EXPECT_FALSE(Shown("Form2"));
  EXPECT_EQ(Do("dump Form1"), before) << "captions, sliders, infoobj and enabled states";

  // Keying, the read-back and naming work on A's nulls and never reach into B.
  Host().ClearCalls();
  // Frame 3, weight 40, record, then Update1; none of these calls may name a Bee object or null.
  Do("set Form1.currframe 3");
  Do("set Form1.bar1 40");
  Do("click Form1.btnrec");
  Do("click Form1.Update1");
  for (const standin::CallRecord& call : Host().Calls())
    EXPECT_EQ(call.arguments.find("Bee"), std::string::npos) << call.Text();
  const std::vector<tsxSOBJ*> nullsOfA = Host().Children(a);
  // Exactly one location key lands on A's channel 1 null, and it keeps its name.
  EXPECT_EQ(Host().LocationKeys(nullsOfA[1]).size(), 1u) << "target 1's weight 40";
  EXPECT_EQ(Host().Name(nullsOfA[1]), "Ch1-A1");
  for (tsxSOBJ* child : Host().Children(b))
    EXPECT_TRUE(Host().LocationKeys(child).empty()) << Host().Name(child);
  // B's nulls keep their names and carry no keys.
  EXPECT_EQ(Host().Name(Host().Children(b)[0]), "Ch0-Bee0");
}

TEST_F(SetUpLoading, PlainObjectWithoutChildrenIsRefusedAndTheChooserStillCloses) {
  // A top-level mesh with no children, listed by the chooser like any other.
  Mesh("Plain");
  session_.ClickIcon();
  const std::string infoobj = Get("Form1.infoobj.Text");
  LoadInChooser("Plain");
  EXPECT_EQ(session_.Messages(), std::vector<std::string>{kInvalid});
  EXPECT_FALSE(Shown("Form2"));
  // Even a refused load closes the chooser and expands the panel; only the controls that need a
  // set-up stay disabled.
  EXPECT_EQ(Get("Form1.Height"), kExpanded);
  EXPECT_EQ(Get("Form1.infoobj.Text"), infoobj);
  EXPECT_EQ(Get("Form1.btnrec.Enabled"), "0");
  EXPECT_EQ(Get("Form1.currframe.Enabled"), "0") << "no set-up to work on";
  EXPECT_EQ(Get("Form1.btnsel7.Enabled"), "0") << "a refused set-up enables nothing";
}

TEST_F(SetUpLoading, EmptySelectionAtLoadIsRefusedWithoutReachingTheHost) {
  Mesh("Orig");
  StoredSetUp("Stored", NullNames({{0, "Orig"}}));
  session_.ClickIcon();
  // No selection, and with the fault below the chooser's select leaves it that way, so the load
  // finds nothing to read.
  Host().Select(nullptr);
  // The host does not carry out the chooser's selection.
  Host().InjectFault("tsxSelectSobj", {standin::FaultAction::ReturnZero, 0, true});
  Host().ClearCalls();
  LoadInChooser("Stored");
  EXPECT_EQ(session_.Messages(), std::vector<std::string>{kInvalid});
  EXPECT_EQ(Caption(0), "Unselected");
  // No host call may be given an invalid handle on the way to the refusal.
  ExpectOnlyValidHandles();
}

TEST_F(SetUpLoading, AnErrorDuringTheLoadIsReportedAndLowersTheLoadFlag) {
  Mesh("Orig");
  tsxSOBJ* setUp = StoredSetUp("Stored", NullNames({{0, "Orig"}}));
  session_.ClickIcon();
  // The chooser selects the set-up, the load selects null 0 and the original found for
  // it; the host fails as null 1 is selected.
  Host().InjectFault("tsxSelectSobj", {standin::FaultAction::Raise, 3, false});
  LoadInChooser("Stored");
  const std::vector<std::string> messages = session_.Messages();
  // Exactly one message, which names the failing host function.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("tsxSelectSobj"), std::string::npos) << messages[0];
  EXPECT_TRUE(Shown("Form2")) << "the error ends the chooser's Load before it closes";

  Host().ClearFaults();
  session_.Capture(0, Mesh("Later"));
  EXPECT_EQ(Host().Name(Host().Children(setUp)[0]), "Ch0-Later")
      << "a capture after the failed load names the nulls again";
}

// --- the chooser ---

TEST_F(SetUpLoading, ChooserListsTheTopLevelUpToTheFirstObjectThatIsNoGeometricNode) {
  Mesh("Face");
  // A group is listed by its own name; its child Jaw is not.
  Host().AddToScene(Host().CreateGroup("Rig", {Host().CreatePolyhedron("Jaw", {{0, 0, 0}})}));
  Mesh("Face");
  StoredSetUp("Stored", NullNames({}));
  // A marker ends the listing, so Late, added after it, is left out, while the two Face meshes
  // before it are both listed.
  Host().AddToScene(Host().CreateMarker("Lamp"));
  Mesh("Late");
  session_.ClickIcon();
  EXPECT_EQ(Items("Form2"), (std::vector<std::string>{"Face", "Rig", "Face", "Stored"}));
}

TEST_F(SetUpLoading, ChooserLoadWithNothingChosenFailsWithTheListIndexError) {
  Mesh("Orig");
  session_.ClickIcon();
  Host().ClearCalls();
  // Load with no entry chosen reads index -1: the error is shown, the chooser stays open, the
  // panel stays collapsed and nothing is selected in the host.
  Do("click Form2.Button2");
  EXPECT_EQ(session_.Messages(), std::vector<std::string>{"List index out of bounds (-1)"});
  EXPECT_TRUE(Shown("Form2"));
  EXPECT_EQ(Get("Form1.Height"), kCollapsed);
  EXPECT_TRUE(CallsOf("tsxSelectSobj").empty());
}

TEST_F(SetUpLoading, EmptySceneChooserListsNothingAndItsLoadOnlyCloses) {
  session_.ClickIcon();
  // Nothing listed and nothing chosen: here Load closes without the index error that a non-empty
  // list gives.
  EXPECT_EQ(Get("Form2.ListBox1.Count"), "0");
  Host().ClearCalls();
  Do("click Form2.Button2");
  EXPECT_TRUE(session_.Messages().empty());
  EXPECT_FALSE(Shown("Form2"));
  EXPECT_EQ(Get("Form1.Height"), kExpanded);
  EXPECT_TRUE(CallsOf("tsxSelectSobj").empty());
}

TEST_F(SetUpLoading, LoadMorphingChannelsCollapsesThePanelAndShowsTheChooser) {
  session_.OpenWithNewSetup();
  Mesh("Added");
  Do("click Form1.Load2");
  EXPECT_EQ(Get("Form1.Height"), kCollapsed);
  EXPECT_TRUE(Shown("Form2"));
  // The top level in scene order: the set-up New Morph made, then the mesh added after it.
  EXPECT_EQ(Items("Form2"), (std::vector<std::string>{"QM-Morph", "Added"}));
}

// --- object lookup ---

TEST_F(SetUpLoading, DuplicateNamesFindTheFirstAndAreListedTwice) {
  Mesh("Orig");
  // The first Face, created before its namesake, is the one the lookup returns.
  tsxSOBJ* first = Mesh("Face");
  Mesh("Face");
  StoredSetUp("Stored", NullNames({{0, "Orig"}, {19, "Face"}}));
  session_.ClickIcon();
  EXPECT_EQ(Items("Form2"), (std::vector<std::string>{"Orig", "Face", "Face", "Stored"}));
  LoadInChooser("Stored");
  // Channel 19 captures Face; being the last channel captured, its object is what stays selected.
  EXPECT_EQ(Caption(19), "Face");
  EXPECT_EQ(Host().Selection(), first) << "the last capture leaves its object selected";
}

TEST_F(SetUpLoading, NamesThatDifferInCaseOrBlanksOrLieInsideGroupsAreNotFound) {
  Mesh("Orig");
  Mesh("Face");
  Host().AddToScene(Host().CreateGroup("Rig", {Host().CreatePolyhedron("Jaw", {{0, 0, 0}})}));
  StoredSetUp(
      "Stored",
      NullNames({{0, "Orig"}, {1, "face"}, {2, "Face "}, {3, " Face"}, {4, "FACE"}, {5, "Jaw"}}));
  session_.ClickIcon();
  Host().ClearCalls();
  LoadInChooser("Stored");
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(Caption(k), "Unselected") << "channel " << k;
  for (const std::string& call : CallsOf("tsxSelectSobj")) {
    EXPECT_NE(call, Selecting("Face"));
    EXPECT_NE(call, Selecting("Jaw"));
  }
  EXPECT_TRUE(Shown("Form3"));
  // The dialog names only the last missing object, channel 5's Jaw; its list holds the top-level
  // objects, groups by their own names.
  EXPECT_EQ(Get("Form3.Caption"), "WARNING: Jaw not found");
  EXPECT_EQ(Items("Form3"), (std::vector<std::string>{"Orig", "Face", "Rig", "Stored"}));
}

TEST_F(SetUpLoading, ObjectsBehindAnObjectThatIsNoGeometricNodeAreNotFound) {
  Mesh("Orig");
  // Late is added after the marker below, so the lookup, like the chooser, never reaches it.
  StoredSetUp("Stored", NullNames({{0, "Orig"}, {1, "Late"}}));
  Host().AddToScene(Host().CreateMarker("Lamp"));
  Mesh("Late");
  OpenAndLoad("Stored");
  EXPECT_EQ(Caption(1), "Unselected");
  EXPECT_EQ(Get("Form3.Caption"), "WARNING: Late not found");
}

TEST_F(SetUpLoading, UnselectedIsNeverLookedUpEvenWhenAnObjectBearsThatName) {
  Mesh("Orig");
  Mesh("Unselected");
  StoredSetUp("Stored", NullNames({{0, "Orig"}}));
  session_.ClickIcon();
  Host().ClearCalls();
  LoadInChooser("Stored");
  // Channel 3's slider stays disabled although a mesh named Unselected exists, and no dialog opens
  // for the empty channels.
  EXPECT_EQ(Get("Form1.bar3.Enabled"), "0") << "channel 3 captured nothing";
  for (const std::string& call : CallsOf("tsxSelectSobj"))
    EXPECT_NE(call, Selecting("Unselected"));
  EXPECT_FALSE(Shown("Form3"));
}

TEST_F(SetUpLoading, FoundTargetOfAnotherVertexCountIsSelectedButNotCaptured) {
  Mesh("Orig", 1);
  // Two points against the original's one.
  tsxSOBJ* big = Mesh("Big", 2);
  StoredSetUp("Stored", NullNames({{0, "Orig"}, {19, "Big"}}));
  OpenAndLoad("Stored");
  EXPECT_EQ(Caption(0), "Orig");
  EXPECT_EQ(Caption(19), "Unselected");
  // Big is still selected by the lookup, though channel 19 stays Unselected; no dialog or message
  // follows.
  EXPECT_EQ(Host().Selection(), big);
  EXPECT_FALSE(Shown("Form3"));
  EXPECT_TRUE(session_.Messages().empty());
}

// What channel 12's null is named, and what the load makes of it.
struct PrefixCase {
  // The name given to channel 12's null in place of the NullNames default.
  std::string nullName;
  std::string caption;      // of channel 12 after the load
  std::string dialog;       // the substitute dialog's caption, empty when it stays shut
  std::string dialogNotice; // its first line
};

// Runs the lookup once per PrefixCase, on channel 12.
class ChannelTwelve : public SetUpLoading, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(ChannelTwelve, PrefixIsDroppedByThePositionsLength) {
  Mesh("Orig");
  Mesh("Head");
  Mesh("ead");
  Mesh("Left-Brow");
  std::vector<std::string> names = NullNames({{0, "Orig"}});
  // Only channel 12's null is replaced; channel 0 keeps Orig so the load has an original.
  names[12] = GetParam().nullName;
  StoredSetUp("Stored", names);
  OpenAndLoad("Stored");
  EXPECT_EQ(Caption(12), GetParam().caption);
  EXPECT_EQ(Shown("Form3"), !GetParam().dialog.empty());
  if (Shown("Form3")) {
    EXPECT_EQ(Get("Form3.Caption"), GetParam().dialog);
    EXPECT_EQ(Get("Form3.StaticText1.Caption"), GetParam().dialogNotice);
  }
}

// The prefix stripped is as long as Ch12-, five characters, whatever the null's name starts with:
// Ch2-Head loses Ch2-H and finds ead, and Ch1, shorter than five, leaves the empty name, which no
// object bears, so the dialog names it.
INSTANTIATE_TEST_SUITE_P(
    Names, ChannelTwelve,
    ::testing::Values(PrefixCase{"Ch12-Head", "Head", "", ""},
                      PrefixCase{"Ch2-Head", "ead", "", ""},
                      PrefixCase{"Ch12-Left-Brow", "Left-Brow", "", ""},
                      // Nothing after the prefix: an empty name, searched like any other.
                      PrefixCase{"Ch12-", "Unselected", "WARNING:  not found", "Could not find: "},
                      PrefixCase{"Ch1", "Unselected", "WARNING:  not found", "Could not find: "}));

// --- the substitute dialog ---

class Substitute : public SetUpLoading {
protected:
  // A new panel loads a set-up whose target 3 is missing; "Spare" is in the scene.
  tsxSOBJ* LoadWithTargetThreeMissing() {
    // Spare is a top-level mesh the dialog can offer in place of Gone.
    Mesh("Orig");
    Mesh("Spare");
    tsxSOBJ* setUp = StoredSetUp("Stored", NullNames({{0, "Orig"}, {3, "Gone"}}));
    OpenAndLoad("Stored");
    return setUp;
  }
};

TEST_F(Substitute, MissingTargetOpensTheDialogAndTheLoadEndsCollapsed) {
  LoadWithTargetThreeMissing();
  EXPECT_TRUE(Shown("Form3"));
  EXPECT_EQ(Get("Form3.Caption"), "WARNING: Gone not found");
  EXPECT_EQ(Get("Form3.StaticText1.Caption"), "Could not find: Gone");
  // The dialog offers every top-level object, the set-up group included.
  EXPECT_EQ(Items("Form3"), (std::vector<std::string>{"Orig", "Spare", "Stored"}));
  // The dialog's appearance expanded the new panel, the chooser's Load collapsed it.
  EXPECT_EQ(Get("Form1.Height"), kCollapsed);
  EXPECT_EQ(Caption(3), "Unselected");
  EXPECT_EQ(Get("Form1.infoobj.Text"), "Stored") << "a missing object does not stop the load";
  EXPECT_TRUE(session_.Messages().empty());
}

TEST_F(Substitute, LoadCapturesTheChosenObjectRenamesTheNullsAndExpandsThePanel) {
  tsxSOBJ* setUp = LoadWithTargetThreeMissing();
  // Form3's Button2 is Load: it captures Spare into channel 3.
  Choose("Form3", "Spare");
  Do("click Form3.Button2");
  EXPECT_EQ(Caption(3), "Spare");
  EXPECT_EQ(Host().Name(Host().Children(setUp)[3]), "Ch3-Spare")
      << "from now on the stored set-up names the substitute";
  // Load expands the panel again, and the dialog closes.
  EXPECT_EQ(Get("Form1.Height"), kExpanded);
  EXPECT_FALSE(Shown("Form3"));
}

TEST_F(Substitute, IgnoreOnlyClosesTheDialog) {
  tsxSOBJ* setUp = LoadWithTargetThreeMissing();
  // Button1 is Ignore: the channel stays empty, null 3 keeps its stored name and the panel stays
  // collapsed.
  Do("click Form3.Button1");
  EXPECT_FALSE(Shown("Form3"));
  EXPECT_EQ(Caption(3), "Unselected");
  EXPECT_EQ(Host().Name(Host().Children(setUp)[3]), "Ch3-Gone");
  EXPECT_EQ(Get("Form1.Height"), kCollapsed);
}

TEST_F(Substitute, LoadWithNothingChosenFailsWithTheListIndexErrorAndStaysOpen) {
  LoadWithTargetThreeMissing();
  // Load with nothing chosen reads index -1 as the chooser's does, and the dialog stays open.
  Do("click Form3.Button2");
  EXPECT_EQ(session_.Messages(), std::vector<std::string>{"List index out of bounds (-1)"});
  EXPECT_TRUE(Shown("Form3"));
  EXPECT_EQ(Get("Form1.Height"), kCollapsed);
}

TEST_F(Substitute, TwoMissingTargetsLeaveTheDialogOfferingTheSecond) {
  Mesh("Orig");
  Mesh("Spare");
  StoredSetUp("Stored", NullNames({{0, "Orig"}, {2, "Gone2"}, {5, "Gone5"}}));
  OpenAndLoad("Stored");
  // The dialog ends up naming Gone5, channel 5's object, so its Load fills channel 5 and channel 2
  // stays empty.
  EXPECT_EQ(Get("Form3.Caption"), "WARNING: Gone5 not found");
  EXPECT_EQ(Get("Form1.Height"), kCollapsed) << "the dialog's show handler ran once";
  Choose("Form3", "Spare");
  Do("click Form3.Button2");
  EXPECT_EQ(Caption(5), "Spare");
  EXPECT_EQ(Caption(2), "Unselected");
}

TEST_F(Substitute, LoadAfterThePanelClosedOnlyClosesTheDialog) {
  LoadWithTargetThreeMissing();
  // With the panel gone, the dialog's Load has nothing to capture into: it closes without
  // selecting anything or showing a message.
  Do("close Form1");
  Host().ClearCalls();
  Choose("Form3", "Spare");
  Do("click Form3.Button2");
  EXPECT_FALSE(Shown("Form3"));
  EXPECT_TRUE(session_.Messages().empty());
  EXPECT_TRUE(CallsOf("tsxSelectSobj").empty());
}

} // namespace
} // namespace qm
