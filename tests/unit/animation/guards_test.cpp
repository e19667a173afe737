// What the channel animation does before any set-up exists: the panel's handlers run
// in this process with the default stand-in host, called as the program would call
// them, since a user cannot reach them yet. Nothing may hand the host an empty handle.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "animation/morph_info.h"
#include "loaded_library.h"
#include "morph/channel_set.h"
#include "shell/entry_points.h"
#include "shell/plugin_host.h"
#include "standin_control.h"
#include "ui/control_panel.h"
#include "widgets/dialogs.h"

namespace qm {
namespace {

// Drives the real control panel's handlers with no morph set-up loaded, and checks through the
// host's call log that they ask the host for nothing, or only for what needs no set-up. SetUp
// starts the module, opens the panel through tsxGetData and tsxOnLeftClick, puts a marker value on
// slider 2 and clears the log, so each test sees only its own calls. TearDown empties the module's
// globals and detaches the plug-in, so the next test also starts with none.
class WithoutSetUp : public ::testing::Test {
protected:
  void SetUp() override {
    host_ = host_library_.Function<standin::ControlEntry>(standin::kControlEntryName)();
    host_->SetCallLogging(true); // the tests read what the host was asked
    host_->Reset();
    ModuleStartup();
    std::array<unsigned char, 100> block{};
    // Both entry calls must return 0, and the click must leave the panel in Form1 with no set-up
    // in morphinfo.
    ASSERT_EQ(tsxGetData(block.data(), 0), 0);
    ASSERT_EQ(tsxOnLeftClick(), 0);
    ASSERT_NE(Form1, nullptr);
    ASSERT_EQ(morphinfo, nullptr);
    panel_ = Form1;
    // 40 is a marker: a read-back would overwrite it, so a test that still sees 40 knows no
    // weights were read.
    panel_->bar[2]->SetPosition(40);
    host_->ClearCalls();
  }
  void TearDown() override {
    morphinfo = nullptr;
    nullobj = {};
    animobj = nullptr;
    if (PluginHost) PluginModuleNotify(kNotifyProcessDetach);
    widgets::TakeShownMessages();
  }
  void ExpectNoHostCall(const char* what) {
    // Any logged call fails the test and is reported with its text; the log is then cleared for
    // the next step.
    for (const auto& call : host_->Calls())
      ADD_FAILURE() << what << ": " << call.Text();
    host_->ClearCalls();
  }

  test::LoadedLibrary host_library_{QM_STANDIN_DEFAULT_HOST};
  standin::Control* host_ = nullptr;
  TForm1* panel_ = nullptr;
};

TEST_F(WithoutSetUp, KeysUnsetReadBackAndNavigationDoNothing) {
  panel_->setnullframe();
  ExpectNoHostCall("setnullframe");
  panel_->Unsetnullframe();
  ExpectNoHostCall("Unsetnullframe");
  panel_->btnunsetClick();
  ExpectNoHostCall("btnunsetClick");
  panel_->getposfromobj();
  ExpectNoHostCall("getposfromobj");
  panel_->btnrewendClick();
  panel_->btnffendClick();
  panel_->btnrewClick();
  panel_->btnffClick();
  ExpectNoHostCall("navigation");
  EXPECT_EQ(panel_->currframe->Text(), "0");
  EXPECT_EQ(panel_->bar[2]->Position(), 40) << "nothing was read back";
  // The original's slider keeps its starting 100.
  EXPECT_EQ(panel_->bar[0]->Position(), 100);
}

TEST_F(WithoutSetUp, AFrameChangeShowsOnlyTheTimeCode) {
  panel_->currframe->SetValue(45);
  EXPECT_EQ(panel_->smtp->Caption(), "00:01:50");
  // The frame rate query is the only call: the time code needs it, and without a set-up no
  // read-back follows.
  ASSERT_EQ(host_->Calls().size(), 1u);
  EXPECT_EQ(host_->Calls()[0].function, "tsxAnimGetBaseFramerate");
  EXPECT_EQ(panel_->bar[2]->Position(), 40);
}

TEST_F(WithoutSetUp, AnimateFromChannelsSetsAndClearsItsFlagAndAsksNothing) {
  panel_->CreateFromChannels1Click();
  ExpectNoHostCall("CreateFromChannels1Click");
  EXPECT_FALSE(panel_->animatingchannels);
}

TEST_F(WithoutSetUp, RecordingWithoutAnOriginalKeysNothing) {
  panel_->currframe->SetValue(3);
  host_->ClearCalls();
  panel_->btnrecClick();
  EXPECT_TRUE(panel_->showkey->Visible());
  for (const auto& call : host_->Calls()) {
    EXPECT_NE(call.function, "tsxFrameCreate") << call.Text();
    EXPECT_NE(call.status, standin::CallStatus::InvalidHandle) << call.Text();
  }
}

TEST_F(WithoutSetUp, PlayNeedsNoSetUp) {
  panel_->btnplayClick();
  EXPECT_TRUE(host_->Playing());
}

} // namespace
} // namespace qm
