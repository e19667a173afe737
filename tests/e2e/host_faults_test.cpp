// Every host function that the plug-in calls, made to fail in each way the host can
// fail while the whole workflow runs: nothing may crash, hand the host a bad handle
// (strict mode) or write the original; every message must be one a user can read;
// and once the host works again, so does the plug-in.
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <random>
#include <string>
#include <vector>

#include "control_driver.h"
#include "plugin_session.h"

namespace qm {
namespace {

const char* const kHostFunctions[] = {
#define QM_HOST_FN(name, result, parameters) #name,
#include "shell/host_functions.h"
#undef QM_HOST_FN
};

const std::vector<tsxVec3f> kFace = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
const std::vector<tsxVec3f> kSmile = {{0, 0, 4}, {2, 0, 4}, {0, 2, 4}};

struct FaultCase {
  std::string function;
  standin::FaultAction action;
};

std::vector<FaultCase> AllFaults() {
  std::vector<FaultCase> cases;
  for (const char* function : kHostFunctions)
    for (auto action : {standin::FaultAction::Raise, standin::FaultAction::ReturnZero,
                        standin::FaultAction::ReturnMinusOne})
      cases.push_back({function, action});
  return cases;
}

// A message is for a person: not empty, one bounded line, printable.
void ExpectReadable(const std::string& message) {
  EXPECT_FALSE(message.empty());
  EXPECT_LT(message.size(), 1000u) << message;
  for (unsigned char c : message)
    EXPECT_TRUE(c >= 0x20 || c == '\t') << "control character in: " << message;
}

class HostFaults : public ::testing::TestWithParam<FaultCase> {
protected:
  // The demo's workflow: capture, weigh, blend, record, read back, animate from the
  // channels, then every control of the panel once.
  void Workflow(tsxSOBJ* face, tsxSOBJ* smile) {
    ClickIcon();
    session_.Try("click Form2.Button1", reply_);
    session_.Host().Select(face);
    session_.Try("click Form1.btnseloriginal", reply_);
    session_.Host().Select(smile);
    for (const char* command :
         {"click Form1.btnsel1", "set Form1.baroriginal 100", "set Form1.bar1 100",
          "click Form1.Update2", "set Form1.currframe 3", "click Form1.btnrec",
          "set Form1.currframe 0", "click Form1.CreateFromChannels1", "click Form1.btnunset"})
      session_.Try(command, reply_);
    std::mt19937 random(7);
    for (const auto& control : test::ActionableControls(session_, "Form1"))
      test::UseControl(session_, control, random);
  }

  // The icon click is one of the entry points that pass an error on to the host,
  // which reports it and goes on, as this does.
  void ClickIcon() {
    try {
      session_.ClickIcon();
    } catch (const std::exception&) {
    }
  }

  test::PluginSession session_;
  std::string reply_;
};

TEST_P(HostFaults, TheWorkflowSurvivesTheFaultAndGoesOnAfterIt) {
  tsxSOBJ* face = session_.AddMesh("Face", kFace);
  tsxSOBJ* smile = session_.AddMesh("Smile", kSmile);
  session_.Host().InjectFault(GetParam().function, {GetParam().action, 0, true});
  Workflow(face, smile);
  session_.Host().ClearFaults();
  if (GetParam().function == "tsxSobjCreateScript") {
    // No host function tells whether an object has a script, so the plug-in cannot
    // see that making one failed: its keys for that object are then refused by the
    // host, which is the harmless outcome. Only these breaches are expected.
    for (const std::string& failure : session_.Host().StrictFailures())
      EXPECT_NE(failure.find("the object has no script"), std::string::npos) << failure;
    session_.Host().ClearStrictFailures();
  }
  for (const std::string& message : session_.Messages())
    ExpectReadable(message);

  // The host works again: a fresh set-up blends as it should.
  session_.Try("close Form1", reply_);
  ClickIcon();
  ASSERT_EQ(session_.Try("click Form2.Button1", reply_), 0) << reply_;
  session_.Capture(0, face);
  session_.Capture(1, smile);
  // The random sweep under the fault left sliders and delta boxes anywhere.
  for (int k = 0; k < 20; ++k) {
    session_.ShowPageOf(k);
    // Empty channels' sliders are disabled and weigh nothing.
    session_.Try("set Form1." + test::Channel("bar", k) + (k <= 1 ? " 100" : " 0"), reply_);
    if (session_.Get("Form1." + test::Channel("box", k) + ".Checked") == "1")
      session_.Do("click Form1." + test::Channel("box", k));
  }
  // A new animated object, so that it is the last one in the scene.
  session_.Do("click Form1.CreateAnimatedObject1");
  session_.Host().ClearCalls();
  session_.Do("click Form1.Update2");
  tsxSOBJ* blend = session_.Host().TopLevel().back();
  ASSERT_NE(blend, face);
  // The random sweep may have blended into Face or Smile itself once they were no
  // longer captured (a user may do that); the blend goes from what they hold now.
  const auto vertices = session_.Host().Vertices(blend);
  const auto original = session_.Host().Vertices(face);
  const auto target = session_.Host().Vertices(smile);
  ASSERT_EQ(vertices.size(), original.size());
  for (std::size_t i = 0; i < original.size(); ++i) {
    EXPECT_NEAR(vertices[i].x, (original[i].x + target[i].x) / 2, 1e-3) << i;
    EXPECT_NEAR(vertices[i].y, (original[i].y + target[i].y) / 2, 1e-3) << i;
    EXPECT_NEAR(vertices[i].z, (original[i].z + target[i].z) / 2, 1e-3) << i;
  }
}

// The ways, in the order of FaultAction.
const char* const kWays[] = {"_raises", "_answers0", "_answersMinus1"};

INSTANTIATE_TEST_SUITE_P(EveryHostFunction, HostFaults, ::testing::ValuesIn(AllFaults()),
                         [](const auto& info) {
                           return info.param.function + kWays[static_cast<int>(info.param.action)];
                         });

} // namespace
} // namespace qm
