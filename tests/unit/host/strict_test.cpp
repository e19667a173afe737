// Strict mode: what the host counts as a hard failure of the plug-in, and that such
// a failure fails the process however its own checks went.
#include "api/strict.h"
#include "standin_fixture.h"

#include <array>
#include <cstdlib>

namespace qm::standin::testing {
namespace {

class StrictTest : public StandinTest {
protected:
  void SetUp() override {
    StandinTest::SetUp();
    host().SetStrict(true);
  }
  void TearDown() override {
    host().ClearStrictFailures();
    StandinTest::TearDown();
  }
};

TEST_F(StrictTest, BadHandlesAndKeysWithoutAScriptAreCountedWithTheCallAndItsCaller) {
  tsxSOBJ* gone = SceneMesh("Gone");
  tsxSOBJ* plain = SceneMesh("Plain");
  tsxSobjDelete(gone);
  std::array<char, 16> name{};
  tsxGNodeGetName(gone, name.data(), 16);
  tsxGNodeSetName(nullptr, "x");
  tsxSobjSetFrame(plain, 3);
  const auto failures = host().StrictFailures();
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_NE(failures[0].find("tsxGNodeGetName([deleted Gone], buffer, 16)"), std::string::npos)
      << failures[0];
  EXPECT_NE(failures[0].find("called from qm_host_tests+0x"), std::string::npos) << failures[0];
  EXPECT_NE(failures[1].find("tsxGNodeSetName(null"), std::string::npos) << failures[1];
  EXPECT_NE(failures[2].find("the object has no script"), std::string::npos) << failures[2];
}

TEST_F(StrictTest, ErrorsTheHostExpectsOfCallersAreNoHardFailures) {
  tsxSOBJ* mesh = SceneMesh("Mesh");
  tsxSobjDelete(mesh);
  // Asking whether a deleted node is still in the scene is how a careful caller
  // finds out; a bad size is the caller's own mistake, answered quietly.
  EXPECT_EQ(tsxIsGNodeInScene(mesh), 0);
  tsxGNodeGetName(SceneMesh("Other"), nullptr, 0);
  EXPECT_TRUE(host().StrictFailures().empty());
}

TEST_F(StrictTest, OffCountsNothingAndAResetTurnsItBackOn) {
  host().SetStrict(false);
  tsxSobjGetType(nullptr);
  EXPECT_TRUE(host().StrictFailures().empty());
  host().Reset();
  tsxSobjGetType(nullptr);
  EXPECT_EQ(host().StrictFailures().size(), 1u);
}

// Once the host program has said that the plug-in released the API library, any call
// is a hard failure, however good its arguments; a reset (a new session) ends that.
TEST_F(StrictTest, ACallAfterThePlugInReleasedTheApiLibraryIsAHardFailure) {
  tsxSOBJ* mesh = SceneMesh("Kept");
  tsxGetCurrentSelection();
  EXPECT_TRUE(host().StrictFailures().empty());
  host().SetApiReleased(true);
  tsxGetCurrentSelection();
  tsxIsGNodeInScene(mesh);
  const auto failures = host().StrictFailures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(
      failures[0].find("tsxGetCurrentSelection() -> null {called after the plug-in released the "
                       "API library} called from qm_host_tests+0x"),
      std::string::npos)
      << failures[0];
  EXPECT_NE(failures[1].find("tsxIsGNodeInScene("), std::string::npos) << failures[1];
  host().ClearStrictFailures();
  host().Reset();
  tsxGetCurrentSelection();
  EXPECT_TRUE(host().StrictFailures().empty());
}

TEST_F(StrictTest, AProcessWithAHardFailureEndsWithTheStrictStatus) {
  EXPECT_EXIT(
      {
        tsxSobjGetType(nullptr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(kStrictExitStatus), "1 hard failure");
}

} // namespace
} // namespace qm::standin::testing
