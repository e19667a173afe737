// The host deletes an object that the open panel holds, then the user works every
// control of every window: the plug-in must never hand the host the stale handle
// (strict mode counts that as a hard failure) and must not write the original.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "control_driver.h"
#include "plugin_session.h"

namespace qm {
namespace {

const std::vector<tsxVec3f> kFace = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

struct StaleCase {
  const char* what;
  tsxSOBJ* (*pick)(test::PluginSession&);
};

tsxSOBJ* MorphInfoObject(test::PluginSession& s) { return s.Host().FindTopLevel("QM-Morph"); }

const StaleCase kCases[] = {
    {"the original", [](test::PluginSession& s) { return s.Host().FindTopLevel("Face"); }},
    {"a target", [](test::PluginSession& s) { return s.Host().FindTopLevel("Smile"); }},
    {"the animated object",
     [](test::PluginSession& s) { return s.Host().FindTopLevel(s.Get("Form1.finalname.Text")); }},
    {"the morph information object", MorphInfoObject},
    {"a channel null",
     [](test::PluginSession& s) { return s.Host().Children(MorphInfoObject(s)).at(1); }},
};

class StaleHandles : public ::testing::TestWithParam<StaleCase> {
protected:
  // A panel with an original, two weighed targets, a blend and a recorded key.
  void BuildWorkingPanel() {
    tsxSOBJ* face = session_.AddMesh("Face", kFace);
    session_.OpenWithNewSetup();
    session_.Capture(0, face);
    session_.Capture(1, session_.AddMesh("Smile", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}));
    session_.Capture(2, session_.AddMesh("Frown", {{0, 0, -1}, {1, 0, -1}, {0, 1, -1}}));
    session_.Do("set Form1.bar1 40");
    session_.Do("click Form1.Update2");
    session_.Do("click Form1.btnrec");
    session_.Messages();
  }

  test::PluginSession session_;
};

TEST_P(StaleHandles, EveryControlWorksOnWithoutTouchingTheDeletedObject) {
  BuildWorkingPanel();
  tsxSOBJ* face = session_.Host().FindTopLevel("Face");
  tsxSOBJ* gone = GetParam().pick(session_);
  ASSERT_NE(gone, nullptr) << GetParam().what;
  session_.Host().Delete(gone);

  std::mt19937 random(14);
  std::vector<std::string> story;
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* form : {"Form1", "Form2", "Form3", "about"}) {
      for (const auto& control : test::ActionableControls(session_, form)) {
        story.push_back(test::UseControl(session_, control, random));
        ASSERT_TRUE(session_.Host().StrictFailures().empty())
            << GetParam().what << " deleted; last steps:\n"
            << story.back();
      }
    }
    session_.ClickIcon(); // the panel again, if a control closed it
  }
  EXPECT_EQ(session_.Host().Vertices(face), kFace) << "the original was written";
}

INSTANTIATE_TEST_SUITE_P(DeletedByTheHost, StaleHandles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace qm
