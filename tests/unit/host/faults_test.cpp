// Injected faults and the call log.
#include "standin_fixture.h"

#include <array>

#include <dlfcn.h>

namespace qm::standin::testing {
namespace {

using FaultTest = StandinTest;

TEST_F(FaultTest, RaiseThrowsAForeignErrorOnceThenTheFunctionWorksAgain) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  // The fault is given without the every-call flag, so it fires once and the next call answers
  // normally with the mesh's 3 vertices.
  host().InjectFault("tsxPolyhGetNbrVxs", {FaultAction::Raise});
  try {
    tsxPolyhGetNbrVxs(mesh);
    FAIL() << "no error raised";
  } catch (const qm::Exception&) {
    FAIL() << "a host error must not look like one of the plug-in's own";
  } catch (const std::exception& error) {
    EXPECT_NE(dynamic_cast<const HostFault*>(&error), nullptr);
    EXPECT_NE(std::string(error.what()).find("tsxPolyhGetNbrVxs"), std::string::npos);
  }
  EXPECT_EQ(LastCall().status, CallStatus::InjectedRaise);
  EXPECT_EQ(tsxPolyhGetNbrVxs(mesh), 3);
}

TEST_F(FaultTest, SkipCountsCallsBeforeTheFaultAndEveryCallKeepsIt) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  // The fault skips the first 2 calls and then, with the every-call flag set, stays on: calls 1
  // and 2 return arrays, while 3 and 4 return null until ClearFaults.
  host().InjectFault("tsxPolyhGetVxArray", {FaultAction::ReturnZero, 2, true});
  EXPECT_NE(tsxPolyhGetVxArray(mesh), nullptr);
  EXPECT_NE(tsxPolyhGetVxArray(mesh), nullptr);
  EXPECT_EQ(tsxPolyhGetVxArray(mesh), nullptr);
  EXPECT_EQ(LastCall().status, CallStatus::InjectedFailure);
  EXPECT_EQ(tsxPolyhGetVxArray(mesh), nullptr);
  host().ClearFaults();
  EXPECT_NE(tsxPolyhGetVxArray(mesh), nullptr);
}

TEST_F(FaultTest, ReturnZeroAnswersZeroInResultAndOutValuesAndChangesNothing) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  host().AddLocationKey(mesh, 5, {});
  for (const char* function :
       {"tsxGNodeCopy", "tsxGetTsVersionNbrs", "tsxSobjTreeGetMinMaxTime", "tsxSobjGetPrevTime",
        "tsxSceneAddObject", "tsxFrameCreate", "tsxGNodeGetLocation", "tsxAnimSetActiveTime"}) {
    // A skip of 0 with the flag set makes each of the eight functions fail from its first call
    // onwards.
    host().InjectFault(function, {FaultAction::ReturnZero, 0, true});
  }
  // tsxCreateCube has no fault, so this cube is made but stays outside the scene when
  // tsxSceneAddObject fails.
  tsxSOBJ* outside = tsxCreateCube(1, 1, 1, 1);

  // The out values start non-zero (mesh, version 1, (4, 4, 4)), so reading zero proves the faulted
  // call wrote them.
  tsxGNODE* copy = mesh;
  tsxGNodeCopy(mesh, &copy);
  EXPECT_EQ(copy, nullptr);
  short version = 1, revision = 1;
  tsxGetTsVersionNbrs(&version, &revision);
  EXPECT_EQ(version, 0);
  float first = 1, last = 1;
  tsxSobjTreeGetMinMaxTime(mesh, &first, &last);
  EXPECT_EQ(first, 0.0f);
  EXPECT_EQ(last, 0.0f);
  EXPECT_EQ(tsxSobjGetPrevTime(mesh, 3, 10), 0.0f);
  tsxSceneAddObject(outside, 1);
  tsxFRAME* frame = reinterpret_cast<tsxFRAME*>(mesh);
  tsxFrameCreate(&frame, 23);
  EXPECT_EQ(frame, nullptr);
  // SetLocation is a control call; the loop below expects every logged call except tsxCreateCube
  // to be an injected failure, so control calls must not be logged.
  host().SetLocation(mesh, {1, 2, 3});
  tsxVec3f location{4, 4, 4};
  tsxGNodeGetLocation(mesh, &location);
  EXPECT_EQ(location, (tsxVec3f{0, 0, 0}));
  tsxAnimSetActiveTime(5);

  // Nothing changed: the scene holds only the mesh, no frame is pending, the active time is still
  // 0, and the location set through the control is kept.
  EXPECT_EQ(host().TopLevel(), std::vector<tsxSOBJ*>{mesh});
  EXPECT_EQ(host().PendingFrames(), 0u);
  EXPECT_EQ(host().ActiveTime(), 0.0f);
  EXPECT_EQ(host().Location(mesh), (tsxVec3f{1, 2, 3}));
  for (const CallRecord& call : host().Calls()) {
    if (call.function != "tsxCreateCube") {
      EXPECT_EQ(call.status, CallStatus::InjectedFailure) << call.Text();
    }
  }
}

TEST_F(FaultTest, ReturnMinusOneAnswersMinusOneForNumbersAndNullForHandles) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  for (const char* function :
       {"tsxPolyhGetNbrVxs", "tsxSobjGetType", "tsxGNodeGetName", "tsxSobjTreeGetMinMaxTime",
        "tsxSobjTreeGetNextTime", "tsxAnimGetBaseFramerate", "tsxGetTsVersionNbrs", "tsxGNodeCopy"})
    host().InjectFault(function, {FaultAction::ReturnMinusOne, 0, true});
  // With ReturnMinusOne, number results and out values become -1, while the handle out value from
  // tsxGNodeCopy becomes null.
  EXPECT_EQ(tsxPolyhGetNbrVxs(mesh), -1);
  EXPECT_EQ(tsxSobjGetType(mesh), -1);
  std::array<char, 8> name{};
  EXPECT_EQ(tsxGNodeGetName(mesh, name.data(), 8), -1);
  // The buffer starts zeroed, so its first byte still being 0 shows that the faulted name getter
  // wrote nothing.
  EXPECT_EQ(name[0], 0) << "nothing written";
  float first = 1, last = 1;
  tsxSobjTreeGetMinMaxTime(mesh, &first, &last);
  EXPECT_EQ(first, -1.0f);
  EXPECT_EQ(last, -1.0f);
  EXPECT_EQ(tsxSobjTreeGetNextTime(mesh, 3, 0), -1.0f);
  EXPECT_EQ(tsxAnimGetBaseFramerate(), -1.0f);
  short version = 1, revision = 1;
  tsxGetTsVersionNbrs(&version, &revision);
  EXPECT_EQ(version, -1);
  tsxGNODE* copy = mesh;
  tsxGNodeCopy(mesh, &copy);
  EXPECT_EQ(copy, nullptr);
}

TEST_F(FaultTest, OnlyFunctionsTheStandInImplementsTakeFaults) {
  // tsxSceneSwitchFog is exported but not implemented, so it cannot take a fault. Unknown names
  // and a negative skip count are refused too.
  EXPECT_THROW(host().InjectFault("tsxSceneSwitchFog", {}), EStandinError);
  EXPECT_THROW(host().InjectFault("tsxNoSuchFunction", {}), EStandinError);
  EXPECT_THROW(host().InjectFault("tsxSceneDraw", {FaultAction::Raise, -1}), EStandinError);
}

TEST_F(FaultTest, ResetClearsFaults) {
  host().InjectFault("tsxSceneDraw", {FaultAction::Raise, 0, true});
  host().SetLongNameFault(true);
  // Reset clears both the injected fault and the long-name fault.
  host().Reset();
  EXPECT_NO_THROW(tsxSceneDraw());
  tsxSOBJ* node = host().CreatePolyhedron(std::string(300, 'n'), {});
  char buffer[255];
  // With the long-name fault gone, a 300-character name is cut to 254 characters, leaving room for
  // the terminator in the 255-byte buffer, and the length written is returned.
  EXPECT_EQ(tsxGNodeGetName(node, buffer, 255), 254);
}

TEST_F(StandinTest, CallLogShowsArgumentsWithHandlesByName) {
  tsxSOBJ* cube = SceneMesh("Cube");
  tsxSelectSobj(cube, 0, 1);
  tsxGNodeSetName(cube, "Ch3-\"Smile\"");
  tsxVec3f location{0, 0, 2.5f};
  tsxGNodeSetLocation(cube, &location);
  tsxAnimSetActiveTime(12);
  char buffer[255];
  tsxGNodeGetName(cube, buffer, 255);
  tsxSobjDelete(cube);
  tsxGNodeDraw(cube);

  std::vector<std::string> texts;
  for (const CallRecord& call : host().Calls())
    texts.push_back(call.Text());
  // In the log, handles appear in brackets by the node's name at the time of the call, strings are
  // quoted with their quotes escaped, and results follow "->". Calls on a deleted node end with
  // the error in braces. The returned 11 is the length of Ch3-"Smile".
  EXPECT_EQ(texts,
            (std::vector<std::string>{
                "tsxSelectSobj([Cube], 0, 1)",
                R"(tsxGNodeSetName([Cube], "Ch3-\"Smile\""))",
                R"(tsxGNodeSetLocation([Ch3-"Smile"], (0, 0, 2.5)))",
                "tsxAnimSetActiveTime(12)",
                R"(tsxGNodeGetName([Ch3-"Smile"], buffer, 255) -> 11)",
                R"(tsxSobjDelete([Ch3-"Smile"]))",
                R"(tsxGNodeDraw([deleted Ch3-"Smile"]) {invalid handle: the node was deleted})",
            }));
  host().ClearCalls();
  EXPECT_TRUE(host().Calls().empty());
}

TEST_F(StandinTest, UnsupportedFunctionsAreLoggedAsSuch) {
  // RTLD_NOLOAD returns a handle only if the library is already loaded. The dlclose below drops
  // just this extra reference.
  void* self = dlopen(QM_STANDIN_DEFAULT_HOST, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(self, nullptr) << "the test is linked against the default host";
  auto* unsupported = reinterpret_cast<void (*)()>(dlsym(self, "tsxSceneSwitchFog"));
  ASSERT_NE(unsupported, nullptr);
  // Calling through a no-argument pointer reaches the exported stub, which logs the call as
  // NotSupported.
  unsupported();
  dlclose(self);
  EXPECT_EQ(LastCall().function, "tsxSceneSwitchFog");
  EXPECT_EQ(LastCall().status, CallStatus::NotSupported);
}

} // namespace
} // namespace qm::standin::testing
