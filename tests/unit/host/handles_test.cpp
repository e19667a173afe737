// A host never crashes for a plug-in's bad handle: every function that takes one
// logs it as invalid, answers zero, null or "none", and changes nothing.
#include "standin_fixture.h"

#include <functional>

namespace qm::standin::testing {
namespace {

// Pairs the name the host should log with a lambda that calls that function once. The test
// compares the name with the first logged call, so it must be spelled exactly as the host records
// it.
struct HandleCase {
  const char* function;
  // Calls the function with the handle; true when it answered "nothing".
  std::function<bool(tsxSOBJ*)> answersNothing;
};

// Lets a void function fit the bool signature through the comma operator: in `tsxGNodeSetName(h,
// "Renamed"), Done()` the call runs and true is returned. For those cases only the log entry and
// the untouched scene are checked.
bool Done() { return true; }

// Each case runs once against each bad handle. A lambda must make exactly one host call, because
// the test expects one logged call per case.
const HandleCase kNodeCases[] = {
    {"tsxGNodeGetNext", [](tsxSOBJ* h) { return tsxGNodeGetNext(h) == nullptr; }},
    {"tsxIsGNode", [](tsxSOBJ* h) { return tsxIsGNode(h) == 0; }},
    {"tsxGNodeGetFirstChild", [](tsxSOBJ* h) { return tsxGNodeGetFirstChild(h) == nullptr; }},
    {"tsxSobjGetType", [](tsxSOBJ* h) { return tsxSobjGetType(h) == 0; }},
    {"tsxGNodeGetName",
     [](tsxSOBJ* h) {
       // The buffer is prefilled with 'x' so that any write, even a lone terminator in buffer[0],
       // would show. The length passed matches the array's 4 bytes.
       char buffer[4] = {'x', 'x', 'x', 'x'};
       return tsxGNodeGetName(h, buffer, 4) == 0 && buffer[0] == 'x';
     }},
    {"tsxGNodeSetName", [](tsxSOBJ* h) { return tsxGNodeSetName(h, "Renamed"), Done(); }},
    {"tsxGNodeGetLocation",
     [](tsxSOBJ* h) {
       // Starts at 7,7,7 so that reading 0,0,0 afterwards proves the host cleared the output
       // instead of leaving it untouched.
       tsxVec3f location{7, 7, 7};
       tsxGNodeGetLocation(h, &location);
       return location == tsxVec3f{0, 0, 0};
     }},
    {"tsxGNodeSetLocation",
     [](tsxSOBJ* h) {
       tsxVec3f location{7, 7, 7};
       return tsxGNodeSetLocation(h, &location), Done();
     }},
    {"tsxGNodeScaleUniform", [](tsxSOBJ* h) { return tsxGNodeScaleUniform(h, 2, 0), Done(); }},
    {"tsxPolyhGetNbrVxs", [](tsxSOBJ* h) { return tsxPolyhGetNbrVxs(h) == 0; }},
    {"tsxPolyhGetVxArray", [](tsxSOBJ* h) { return tsxPolyhGetVxArray(h) == nullptr; }},
    {"tsxGroupAtCurrobj", [](tsxSOBJ* h) { return tsxGroupAtCurrobj(h) == nullptr; }},
    {"tsxGNodeCopy",
     [](tsxSOBJ* h) {
       // The output starts non-null (the handle itself), so a null afterwards shows the host
       // cleared it.
       tsxGNODE* copy = h;
       tsxGNodeCopy(h, &copy);
       return copy == nullptr;
     }},
    {"tsxSceneAddObject", [](tsxSOBJ* h) { return tsxSceneAddObject(h, 1), Done(); }},
    {"tsxSobjDelete", [](tsxSOBJ* h) { return tsxSobjDelete(h), Done(); }},
    {"tsxSobjCreateScript", [](tsxSOBJ* h) { return tsxSobjCreateScript(h), Done(); }},
    {"tsxSobjSetFrame", [](tsxSOBJ* h) { return tsxSobjSetFrame(h, 3), Done(); }},
    {"tsxSobjUnsetFrame", [](tsxSOBJ* h) { return tsxSobjUnsetFrame(h, 23), Done(); }},
    {"tsxSobjInsertFrame", [](tsxSOBJ* h) { return tsxSobjInsertFrame(h, nullptr, 0, 0), Done(); }},
    {"tsxSobjGetPrevTime", [](tsxSOBJ* h) { return tsxSobjGetPrevTime(h, 3, 10) == -1.0f; }},
    {"tsxSobjTreeGetPrevTime",
     [](tsxSOBJ* h) { return tsxSobjTreeGetPrevTime(h, 3, 10) == -1.0f; }},
    {"tsxSobjTreeGetNextTime", [](tsxSOBJ* h) { return tsxSobjTreeGetNextTime(h, 3, 0) == -1.0f; }},
    {"tsxSobjTreeGetMinMaxTime",
     [](tsxSOBJ* h) {
       // Both start at 5, and the expected answer is first 0 and last -1, so both outputs must
       // have been written.
       float first = 5, last = 5;
       tsxSobjTreeGetMinMaxTime(h, &first, &last);
       return first == 0.0f && last == -1.0f;
     }},
    {"tsxMNodeSetInvisible", [](tsxSOBJ* h) { return tsxMNodeSetInvisible(h), Done(); }},
    {"tsxMNodeSetVisible", [](tsxSOBJ* h) { return tsxMNodeSetVisible(h), Done(); }},
    {"tsxGNodeDraw", [](tsxSOBJ* h) { return tsxGNodeDraw(h), Done(); }},
};

class BadHandleTest : public StandinTest {
protected:
  // Each kind of handle that the host must not act on.
  struct BadHandle {
    const char* what;
    tsxSOBJ* handle;
  };

  // The order is fixed, because tests index the result: [0] null, [1] deleted, [2] from before a
  // reset, [3] made up. The first mesh is made before Reset, so its handle belongs to a scene that
  // no longer exists.
  std::vector<BadHandle> BadHandles() {
    tsxSOBJ* fromBeforeReset = host().CreatePolyhedron("Old", {{0, 0, 0}});
    host().Reset();
    tsxSOBJ* deleted = SceneMesh("Deleted");
    // One location key before deletion lets the first test check later that none of the refused
    // frame calls removed or added keys on the deleted node.
    host().AddLocationKey(deleted, 1, {1, 1, 1});
    tsxSobjDelete(deleted);
    return {{"null", nullptr},
            {"deleted", deleted},
            {"from before a reset", fromBeforeReset},
            {"made up", reinterpret_cast<tsxSOBJ*>(&madeUp_)}};
  }

private:
  // Only its address is used, as a handle the host never issued. Being a member, it lives as long
  // as the fixture.
  int madeUp_ = 0;
};

TEST_F(BadHandleTest, EveryFunctionLogsItAnswersNothingAndChangesNothing) {
  const auto badHandles = BadHandles();
  // A selected bystander gives the loop something to disturb: after every refused call, the top
  // level and the selection must still be just this mesh.
  tsxSOBJ* bystander = SceneMesh("Bystander");
  tsxSelectSobj(bystander, 0, 1);
  for (const auto& bad : badHandles) {
    for (const HandleCase& c : kNodeCases) {
      SCOPED_TRACE(std::string(c.function) + " with a " + bad.what + " handle");
      // The log is cleared before each case, so calls holds only what this one lambda caused.
      host().ClearCalls();
      EXPECT_TRUE(c.answersNothing(bad.handle));
      const auto calls = host().Calls();
      // ASSERT stops the case before calls[0] is read on an empty log. It also proves the lambda
      // made exactly one call.
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].function, c.function);
      EXPECT_EQ(calls[0].status, CallStatus::InvalidHandle) << calls[0].Text();
    }
  }
  // After every case with every bad handle, tsxSceneAddObject has not put the deleted or stale
  // nodes back, and tsxSobjDelete has not removed the bystander.
  EXPECT_EQ(host().TopLevel(), std::vector<tsxSOBJ*>{bystander});
  EXPECT_EQ(host().Selection(), bystander);
  // The control interface can still read a deleted node (see the third test). Its unchanged name
  // and single key therefore show that the renaming and frame calls left it as it was.
  EXPECT_EQ(host().Name(badHandles[1].handle), "Deleted");
  EXPECT_EQ(host().LocationKeys(badHandles[1].handle).size(), 1u);
}

// Null is a valid argument here (it empties the selection); the others are not.
TEST_F(BadHandleTest, SelectingABadHandleKeepsTheSelection) {
  const auto badHandles = BadHandles();
  tsxSOBJ* selected = SceneMesh("Selected");
  for (const auto& bad : badHandles) {
    if (bad.handle == nullptr) continue;
    SCOPED_TRACE(bad.what);
    // Re-selecting before each attempt checks every bad handle against a known selection.
    host().Select(selected);
    tsxSelectSobj(bad.handle, 0, 1);
    EXPECT_EQ(LastCall().status, CallStatus::InvalidHandle);
    EXPECT_EQ(host().Selection(), selected);
  }
}

// The control interface throws EStandinError for handles it never knew or that a reset discarded.
// It still reads a deleted node, but refuses to put it back into the scene.
TEST_F(BadHandleTest, ControlInterfaceRefusesUnknownHandlesButReadsDeletedNodes) {
  const auto badHandles = BadHandles();
  EXPECT_THROW(host().Name(badHandles[2].handle), EStandinError);
  EXPECT_THROW(host().Name(badHandles[3].handle), EStandinError);
  EXPECT_EQ(host().Name(badHandles[1].handle), "Deleted");
  EXPECT_THROW(host().AddToScene(badHandles[1].handle), EStandinError);
}

TEST_F(StandinTest, BadKeyframeHandlesAreLoggedAndIgnored) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  tsxSobjCreateScript(mesh);
  tsxFRAME* spent = nullptr;
  // The frame is created and inserted once below. After that it is spent, and in the loop it
  // counts as a bad handle alongside null and a made-up address.
  tsxFrameCreate(&spent, 23);
  const tsxVec3f value{1, 2, 3};
  // The same value and byte count are offered in the loop, so only the frame handle differs
  // between the accepted call and the refused ones.
  tsxFrameSetData(spent, &value, 12);
  tsxSobjInsertFrame(mesh, spent, 0, 0);
  int madeUp = 0;

  for (tsxFRAME* bad :
       {static_cast<tsxFRAME*>(nullptr), spent, reinterpret_cast<tsxFRAME*>(&madeUp)}) {
    // Each bad frame is tried twice, for setting data and for inserting at time 5. Both calls must
    // be refused.
    tsxFrameSetData(bad, &value, 12);
    EXPECT_EQ(LastCall().status, CallStatus::InvalidHandle) << LastCall().Text();
    tsxSobjInsertFrame(mesh, bad, 1, 5);
    EXPECT_EQ(LastCall().status, CallStatus::InvalidHandle) << LastCall().Text();
  }
  // One vertex key remains: only the insertion before the loop took effect.
  EXPECT_EQ(host().VertexKeys(mesh).size(), 1u);
}

// The log costs nothing unless asked for: with logging off, calls (supported or not)
// leave no record, and they work as they do with it on.
TEST_F(StandinTest, CallsAreLoggedOnlyWhileLoggingIsOn) {
  // Logging is off before the mesh is made, so whatever SceneMesh calls stays out of the log too.
  host().SetCallLogging(false);
  tsxSOBJ* mesh = SceneMesh("Mesh");
  // The result is 3 with logging off and on alike, showing the call works the same either way.
  EXPECT_EQ(tsxPolyhGetNbrVxs(mesh), 3);
  tsxGNodeDraw(nullptr); // a refused call
  EXPECT_TRUE(host().Calls().empty());
  host().SetCallLogging(true);
  EXPECT_EQ(tsxPolyhGetNbrVxs(mesh), 3);
  // Exactly one record: turning logging on does not replay the earlier calls.
  ASSERT_EQ(host().Calls().size(), 1u);
  // A log line shows the function, the handle by its node name in brackets, and the result after
  // an arrow.
  EXPECT_EQ(LastCall().Text(), "tsxPolyhGetNbrVxs([Mesh]) -> 3");
}

TEST_F(StandinTest, NullOutPointersAreLoggedAndTheOtherOutputIsStillWritten) {
  short version = 0;
  // Only the second out pointer is null. The first is still filled, and the call is logged as
  // BadArgument rather than InvalidHandle, because the handle-free call has no handle to blame.
  tsxGetTsVersionNbrs(&version, nullptr);
  EXPECT_EQ(version, host().Version());
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);

  tsxSOBJ* mesh = SceneMesh("Mesh");
  // A single location key at time 4 makes 4 the last time of the tree.
  host().AddLocationKey(mesh, 4, {});
  float last = 0;
  tsxSobjTreeGetMinMaxTime(mesh, nullptr, &last);
  EXPECT_EQ(last, 4.0f);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);

  tsxGNodeGetLocation(mesh, nullptr);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
  // With no place to return the frame, nothing may be kept. PendingFrames of 0 shows no frame was
  // left waiting for insertion.
  tsxFrameCreate(nullptr, 23);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
  EXPECT_EQ(host().PendingFrames(), 0u);
}

} // namespace
} // namespace qm::standin::testing
