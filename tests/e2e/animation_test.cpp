// The channel animation through the panel, as a user drives it: keys of the weights,
// their read-back at every frame change, the time code, recording, the transport
// buttons and Animate From KFE Channels, in sessions with the real module.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "plugin_session.h"

namespace qm {
namespace {

using test::Channel;

// The eight corners of a unit cube moved by `offset`: every mesh of a set-up has the
// same vertex count.
std::vector<tsxVec3f> Corners(float offset) {
  std::vector<tsxVec3f> corners;
  for (int k = 0; k < 8; ++k) {
    // Each bit of k picks one coordinate, so k = 5 (binary 101) with offset 2 gives (3, 0, 1); the
    // offset moves only x, so target k differs from the original by exactly k in x at every
    // corner.
    corners.push_back({static_cast<float>(k & 1) + offset, static_cast<float>((k >> 1) & 1),
                       static_cast<float>((k >> 2) & 1)});
  }
  return corners;
}

// Each test starts from a fresh session in which channel 0 holds the mesh "Face" and channels 1 to
// 4 hold meshes shifted by 1 to 4 in x. Helpers drive the panel by command strings and read the
// host's keys, so a test states what a user does and what the scene holds afterwards.
class ChannelAnimation : public ::testing::Test {
protected:
  // A new set-up with an original and four targets captured, the animated object made.
  void SetUp() override {
    session_.OpenWithNewSetup();
    session_.Capture(0, session_.AddMesh("Face", Corners(0)));
    for (int k = 1; k <= 4; ++k)
      session_.Capture(k, session_.AddMesh("Target" + std::to_string(k), Corners(float(k))));
    // The first blend makes the animated object; Animated() relies on it being the newest
    // top-level object, so nothing may add a top-level object after this line in SetUp.
    Do("click Form1.Update2");
  }

  std::string Do(const std::string& command) { return session_.Do(command); }
  std::string Get(const std::string& path) { return session_.Get(path); }
  standin::Control& Host() { return session_.Host(); }

  tsxSOBJ* Group() { return Host().FindTopLevel("QM-Morph"); }
  // The group's children are indexed by channel, so Null(0) is the original's null; at() throws
  // std::out_of_range for a channel past the children.
  tsxSOBJ* Null(int channel) { return Host().Children(Group()).at(std::size_t(channel)); }
  // The animated object: the newest top-level object after the first blend.
  tsxSOBJ* Animated() { return Host().TopLevel().back(); }

  void SetSlider(int channel, int value) {
    // The slider is addressed only after its page is shown, so every set and read of a slider goes
    // through ShowPageOf first.
    session_.ShowPageOf(channel);
    Do("set Form1." + Channel("bar", channel) + " " + std::to_string(value));
  }
  int Slider(int channel) {
    session_.ShowPageOf(channel);
    // std::stoi throws if the Position property does not read as a number, which ends the test
    // with an exception.
    return std::stoi(Get("Form1." + Channel("bar", channel) + ".Position"));
  }
  // The weights that the sliders show, channel 0 to 19.
  std::vector<int> Sliders() {
    std::vector<int> values;
    // Each read may switch the page, so after Sliders() the page of channel 19 is the one shown.
    for (int k = 0; k < 20; ++k)
      values.push_back(Slider(k));
    return values;
  }
  // Builds the expected slider row: Weights(1, {{2, 20}}) gives 1 for the original, 20 at index 2
  // and 0 for the other 18 channels.
  static std::vector<int> Weights(int original, std::vector<std::pair<int, int>> targets) {
    std::vector<int> values(20, 0);
    values[0] = original;
    for (auto [channel, value] : targets)
      values[std::size_t(channel)] = value;
    return values;
  }
  void SetFrame(int frame) { Do("set Form1.currframe " + std::to_string(frame)); }
  // The frame is read as the field's text, so tests compare it with strings such as "25".
  std::string Frame() { return Get("Form1.currframe.Text"); }
  void Record() { Do("click Form1.btnrec"); }
  bool KeyShown() { return Get("Form1.showkey.Visible") == "1"; }
  // A key as the host's keyframe editor would leave it.
  void KeyInHost(int channel, float frame, float weight) {
    // The weight sits in the null's z, with x and y at 0, which is the layout that NullKeys
    // checks.
    Host().AddLocationKey(Null(channel), frame, {0, 0, weight});
  }
  // (time, z) of every null key of the channel; x and y must be 0.
  std::vector<std::pair<float, float>> NullKeys(int channel) {
    std::vector<std::pair<float, float>> keys;
    for (const standin::LocationKey& key : Host().LocationKeys(Null(channel))) {
      // These expectations do not stop the helper; a key with x or y other than 0 is reported and
      // still returned.
      EXPECT_EQ(key.location.x, 0.0f);
      EXPECT_EQ(key.location.y, 0.0f);
      keys.emplace_back(key.time, key.location.z);
    }
    return keys;
  }
  // The channels whose nulls have any key.
  std::set<int> KeyedChannels() {
    std::set<int> channels;
    for (int k = 0; k < 20; ++k)
      if (!Host().LocationKeys(Null(k)).empty()) channels.insert(k);
    return channels;
  }
  std::vector<standin::VertexKey> VertexKeysAt(float time) {
    std::vector<standin::VertexKey> keys;
    for (const standin::VertexKey& key : Host().VertexKeys(Animated()))
      if (key.time == time) keys.push_back(key);
    return keys;
  }
  std::set<float> VertexKeyTimes() {
    std::set<float> times;
    for (const standin::VertexKey& key : Host().VertexKeys(Animated()))
      times.insert(key.time);
    return times;
  }
  void ExpectOnlyValidHandles() {
    // Covers every call since the last ClearCalls, or since the session began.
    for (const auto& call : Host().Calls())
      EXPECT_NE(call.status, standin::CallStatus::InvalidHandle) << call.Text();
  }

  test::PluginSession session_;
};

// --- keys ---

TEST_F(ChannelAnimation, MinimalWeightsWriteNoKeyAtAll) {
  // The original's minimum weight 1 together with every target at 0 leaves nothing to key.
  SetSlider(0, 1);
  Record();
  EXPECT_TRUE(KeyedChannels().empty());
}

TEST_F(ChannelAnimation, NonZeroWeightsAreKeyedAsTheNullsZ) {
  SetFrame(7); // reads back the original's minimum 1 there
  SetSlider(0, 100);
  SetSlider(2, 40);
  Record();
  // Only the channels with a non-zero weight get a null key, both at frame 7.
  EXPECT_EQ(KeyedChannels(), (std::set<int>{0, 2}));
  EXPECT_EQ(NullKeys(0), (std::vector<std::pair<float, float>>{{7.0f, 100.0f}}));
  EXPECT_EQ(NullKeys(2), (std::vector<std::pair<float, float>>{{7.0f, 40.0f}}));
  EXPECT_EQ(Host().LocationKeys(Group()).size(), 0u) << "the group itself gets no key";
}

TEST_F(ChannelAnimation, AWeightRecordedAtZeroRemovesTheKeyThatWasThere) {
  // A channel keyed at a frame, then recorded there again at 0 (the original at its
  // minimum 1), while another channel keeps a key so that the frame stays keyed.
  const struct {
    // The first case takes a target from 30 down to 0; the second takes the original from 50 down
    // to its minimum 1, with channel 1 as the other keyed channel.
    int channel;
    int frame;
    int keyed;
    int later;
    int other; // channel keyed 20 in both recordings
  } cases[] = {{4, 12, 30, 0, 2}, {0, 20, 50, 1, 1}};
  std::map<int, std::vector<standin::VertexKey>> recorded;
  std::map<int, std::vector<int>> blended;
  for (const auto& c : cases) {
    SetFrame(c.frame);
    SetSlider(c.other, 20);
    SetSlider(c.channel, c.keyed);
    Record();
    SetSlider(c.channel, c.later);
    // Taken after the second weight is set and before it is recorded, so this is the row the
    // second recording blends.
    blended[c.frame] = Sliders();
    Record();
    // Kept so the later walk can be checked against the vertex keys written here.
    recorded[c.frame] = VertexKeysAt(float(c.frame));
    EXPECT_TRUE(NullKeys(c.channel).empty()) << c.channel;
    EXPECT_EQ(NullKeys(c.other), (std::vector<std::pair<float, float>>{{float(c.frame), 20.0f}}));
  }
  for (const auto& c : cases) {
    // Going to the next frame and back forces a read-back; setting the frame already shown would
    // change nothing.
    SetFrame(c.frame + 1);
    SetFrame(c.frame);
    EXPECT_EQ(Sliders(), blended[c.frame]) << "the read-back gives the weights blended";
  }
  // From frame 0, the walk reads each keyed frame back and records it again: with the
  // weights that the recording blended, so its vertex keys come out as they were.
  SetFrame(0);
  Do("click Form1.CreateFromChannels1");
  for (const auto& c : cases) {
    const auto keys = VertexKeysAt(float(c.frame));
    // ASSERT stops the test on a length mismatch, so the loop below indexes both vectors in range.
    ASSERT_EQ(keys.size(), recorded[c.frame].size());
    for (std::size_t i = 0; i < keys.size(); ++i)
      EXPECT_EQ(keys[i].position.x, recorded[c.frame][i].position.x) << c.frame << " " << i;
  }
}

TEST_F(ChannelAnimation, TheUnsetButtonRemovesEveryKeyOfTheFrameAndKeepsTheSliders) {
  // Frame 5 gets a key on channel 1 alone; frame 6 gets keys on channels 0 and 1, which must
  // survive the unset at 5.
  SetFrame(5);
  SetSlider(1, 20);
  Record();
  SetFrame(6);
  SetSlider(0, 100);
  SetSlider(1, 20);
  Record();
  SetFrame(5);
  ASSERT_TRUE(KeyShown());
  Do("click Form1.btnunset");
  EXPECT_FALSE(KeyShown());
  EXPECT_EQ(NullKeys(0), (std::vector<std::pair<float, float>>{{6.0f, 100.0f}}));
  EXPECT_EQ(NullKeys(1), (std::vector<std::pair<float, float>>{{6.0f, 20.0f}}));
  EXPECT_EQ(VertexKeyTimes(), (std::set<float>{6.0f}));
  // The sliders keep the weights they showed before the unset.
  EXPECT_EQ(Slider(1), 20);
  // Again at the same frame: the same host calls, nothing left to remove.
  Host().ClearCalls();
  Do("click Form1.btnunset");
  // The expected count is 2 active-time calls, 1 vertex-key call and 20 null calls.
  EXPECT_EQ(Host().Calls().size(), 23u) << "the active time twice, the vertex keys, 20 nulls";
  EXPECT_EQ(NullKeys(1).size(), 1u);
}

// --- read-back ---

TEST_F(ChannelAnimation, ReadBackAtAFrameWithoutKeysGivesZeroAndTheOriginalsMinimum) {
  // Recorded at frame 0, where the field starts.
  SetSlider(1, 50);
  SetSlider(3, 70);
  Record();
  ASSERT_TRUE(KeyShown());
  SetFrame(3);
  // Frame 3 has no keys, so every target reads 0 and the original reads its minimum 1.
  EXPECT_EQ(Sliders(), Weights(1, {}));
  EXPECT_FALSE(KeyShown());
  SetFrame(0);
  EXPECT_EQ(Sliders(), Weights(100, {{1, 50}, {3, 70}}));
  EXPECT_TRUE(KeyShown());
}

TEST_F(ChannelAnimation, BetweenKeysAWeightIsZeroWhateverTheHostInterpolates) {
  // Keys at 0 and 20 on channel 3; frame 10 lies between them.
  KeyInHost(3, 0, 60);
  KeyInHost(3, 20, 80);
  SetFrame(10);
  // Halfway from 60 to 80 the host gives 70, yet the panel takes only a key exactly at the frame,
  // so it reads 0.
  EXPECT_EQ(Host().Location(Null(3)).z, 70.0f) << "the host interpolates there";
  EXPECT_EQ(Slider(3), 0);
  EXPECT_FALSE(KeyShown());
  SetFrame(20);
  EXPECT_EQ(Slider(3), 80);
}

TEST_F(ChannelAnimation, ReadBackRunsNoBlendAndLeavesAutoUpdateAsItWas) {
  KeyInHost(1, 4, 90);
  // Draw count and vertices are taken before the read-back, to show that reading back draws
  // nothing and moves no vertex.
  const int draws = Host().DrawCount(Animated());
  const auto vertices = Host().Vertices(Animated());
  SetFrame(4);
  EXPECT_EQ(Slider(1), 90);
  EXPECT_EQ(Host().DrawCount(Animated()), draws);
  EXPECT_EQ(Host().Vertices(Animated())[0].x, vertices[0].x);
  EXPECT_EQ(Get("Form1.AutoUpdate1.Checked"), "1");
  // 90 against the original's 1 is 90 / 91, about 98.9, and the caption shows 98.
  EXPECT_EQ(Get("Form1.val1.Caption"), "98") << "the shares follow the read-back: 90 of 91";
  // Clearing Auto Update before the next read-back shows that the read-back does not set it again.
  Do("click Form1.AutoUpdate1");
  SetFrame(5);
  EXPECT_EQ(Get("Form1.AutoUpdate1.Checked"), "0");
}

TEST_F(ChannelAnimation, ReadBackGivesTheSelectionBackAndLeavesTheActiveTimeAtTheFrame) {
  tsxSOBJ* selected = Host().FindTopLevel("Target2");
  Host().Select(selected);
  SetFrame(9);
  EXPECT_EQ(Host().Selection(), selected);
  EXPECT_EQ(Host().ActiveTime(), 9.0f);
  // After the read-back the group is left hidden.
  EXPECT_FALSE(Host().Visible(Group()));
  // With nothing selected the group stays selected rather than an empty handle going
  // to the host.
  Host().Select(nullptr);
  Host().ClearCalls();
  SetFrame(10);
  EXPECT_EQ(Host().Selection(), Group());
  ExpectOnlyValidHandles();
}

TEST_F(ChannelAnimation, TheFrameItAlreadyShowsChangesNothing) {
  SetFrame(8);
  // The time code at frame 8 is kept so it can be compared after the repeated set.
  const std::string code = Get("Form1.smtp.Caption");
  SetSlider(2, 33);
  Host().ClearCalls();
  SetFrame(8);
  // Typing the frame already shown counts as no change either, so the host sees no call at all.
  Do("type Form1.currframe 8");
  EXPECT_TRUE(Host().Calls().empty());
  EXPECT_EQ(Get("Form1.smtp.Caption"), code);
  // The slider keeps 33 because no read-back ran.
  EXPECT_EQ(Slider(2), 33);
}

// --- time code ---

TEST_F(ChannelAnimation, TheTimeCodeFollowsTheFrameAtTheScenesFrameRate) {
  // Before any frame change the caption keeps its first text.
  EXPECT_EQ(Get("Form1.smtp.Caption"), " 0: 0: 0") << "until the frame first changes";
  const struct {
    float rate;
    int frame;
    const char* code;
  } cases[] = {{30, 45, "00:01:50"},    {30, 30, "00:01:00"},    {30, 1800, "01:00:00"},
               {30, 99999, "55:33:30"}, {15, 99998, "11:06:53"}, {15, 99999, "11:06:60"}};
  for (const auto& c : cases) {
    Host().SetFrameRate(c.rate);
    SetFrame(c.frame);
    EXPECT_EQ(Get("Form1.smtp.Caption"), c.code) << c.frame << " at " << c.rate;
  }
}

TEST_F(ChannelAnimation, AHostReportingNoFrameRateGetsNoTimeCodeAndStillReadsBack) {
  KeyInHost(2, 10, 35);
  // The host's frame-rate query now answers 0.
  Host().InjectFault("tsxAnimGetBaseFramerate", {standin::FaultAction::ReturnZero, 0, true});
  SetFrame(10);
  // With no rate the caption shows dashes, and the read-back below still gives the key's 35.
  EXPECT_EQ(Get("Form1.smtp.Caption"), "--:--:--");
  EXPECT_EQ(Slider(2), 35);
}

TEST_F(ChannelAnimation, AFrameTypedOutsideTheRangeIsTakenAsTypedUntilTheFieldIsLeft) {
  // The typed frame is used as it stands: 150000 frames at 30 per second are 5000 seconds, 83
  // minutes 20.
  Do("type Form1.currframe 150000");
  EXPECT_EQ(Get("Form1.smtp.Caption"), "83:20:00");
  Do("leave Form1.currframe");
  // Leaving the field brings it to 99999, whose time code is 3333.3 seconds, "55:33:30".
  EXPECT_EQ(Frame(), "99999");
  EXPECT_EQ(Get("Form1.smtp.Caption"), "55:33:30");
}

// --- recording ---

TEST_F(ChannelAnimation, RecordingKeysEveryVertexAndTheWeightsAtTheFrame) {
  SetFrame(12);
  SetSlider(0, 100);
  SetSlider(2, 40);
  // The vertices of the blend for these weights, before recording, are what the keys must equal.
  const auto blended = Host().Vertices(Animated());
  Host().ClearCalls();
  Record();
  const auto keys = Host().VertexKeys(Animated());
  // One vertex key for each of the eight corners of the unit cube.
  ASSERT_EQ(keys.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    const standin::VertexKey& key = keys[std::size_t(k)];
    EXPECT_EQ(key.index, k);
    EXPECT_EQ(key.time, 12.0f);
    EXPECT_EQ(key.position.x, blended[std::size_t(k)].x) << k;
    EXPECT_EQ(key.position.y, blended[std::size_t(k)].y) << k;
    EXPECT_EQ(key.position.z, blended[std::size_t(k)].z) << k;
  }
  int created = 0;
  for (const auto& call : Host().Calls()) {
    if (call.function == "tsxFrameCreate") {
      // Each of the eight frame creations carries the same arguments.
      EXPECT_EQ(call.arguments, "out, 23");
      ++created;
    }
    if (call.function == "tsxFrameSetData") {
      // The last 10 characters are ", data, 12", so the data is set at frame 12; an argument text
      // shorter than 10 would make substr throw.
      EXPECT_EQ(call.arguments.substr(call.arguments.size() - 10), ", data, 12");
    }
  }
  EXPECT_EQ(created, 8);
  // No frame is left pending after the recording.
  EXPECT_EQ(Host().PendingFrames(), 0u);
  EXPECT_EQ(NullKeys(0), (std::vector<std::pair<float, float>>{{12.0f, 100.0f}}));
  EXPECT_EQ(NullKeys(2), (std::vector<std::pair<float, float>>{{12.0f, 40.0f}}));
  EXPECT_TRUE(KeyShown());
  EXPECT_EQ(Frame(), "12");
}

TEST_F(ChannelAnimation, RecordingTwiceAtAFrameKeysTheNewWeights) {
  SetSlider(1, 10);
  Record();
  SetSlider(1, 0);
  SetSlider(3, 25);
  Record();
  // Both recordings are at frame 0, so the second replaces the eight vertex keys of the first.
  EXPECT_EQ(Host().VertexKeys(Animated()).size(), 8u) << "the host replaces a key at a time";
  EXPECT_TRUE(NullKeys(1).empty()) << "a weight that became 0 has no key";
  EXPECT_EQ(NullKeys(3), (std::vector<std::pair<float, float>>{{0.0f, 25.0f}}));
}

TEST_F(ChannelAnimation, ATypedNegativeFrameIsRecordedAtFrameZeroWithTheWeightsThere) {
  KeyInHost(2, 0, 55);
  Do("type Form1.currframe -5");
  SetSlider(1, 15);
  // The frame is taken as 0 before recording, and the weights read back there replace the sliders,
  // so the 15 on channel 1 is dropped and 55 on channel 2 is keyed.
  Record();
  EXPECT_EQ(Frame(), "0");
  EXPECT_TRUE(KeyShown());
  EXPECT_EQ(VertexKeyTimes(), (std::set<float>{0.0f}));
  EXPECT_EQ(Slider(2), 55) << "the weights read back at 0 are keyed there";
  EXPECT_EQ(Slider(1), 0);
  EXPECT_EQ(NullKeys(2), (std::vector<std::pair<float, float>>{{0.0f, 55.0f}}));
  EXPECT_TRUE(NullKeys(1).empty());
  // The vertex keys hold the blend of exactly the weights that the null keys hold.
  const auto keys = VertexKeysAt(0.0f);
  // Going to 1 and back to 0 reads the keyed weights back; Update2 then blends them afresh for
  // comparison.
  SetFrame(1);
  SetFrame(0);
  Do("click Form1.Update2");
  const auto blend = Host().Vertices(Animated());
  ASSERT_EQ(keys.size(), blend.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(keys[i].position.x, blend[i].x) << i;
    EXPECT_EQ(keys[i].position.y, blend[i].y) << i;
    EXPECT_EQ(keys[i].position.z, blend[i].z) << i;
  }
}

TEST_F(ChannelAnimation, AnObjectBoundWithSelectAnimatedObjectTakesTheRecordings) {
  // Offset 9 keeps the head's vertices apart from every captured mesh.
  tsxSOBJ* head = session_.AddMesh("Head", Corners(9));
  const auto bind = [&](tsxSOBJ* object) {
    Host().Select(object);
    Do("click Form1.SelectAnimatedObject1");
  };
  const auto keysAt = [&](float time) {
    std::vector<tsxVec3f> positions;
    for (const standin::VertexKey& key : Host().VertexKeys(head))
      if (key.time == time) positions.push_back(key.position);
    return positions;
  };
  bind(head);
  for (const int frame : {0, 10}) {
    SetFrame(frame);
    // Frame 0 gives channel 1 a weight of 60 and frame 10 gives channel 3 a weight of 60, so the
    // two blends differ.
    SetSlider(frame == 0 ? 1 : 3, 60);
    Record();
    const auto blend = Host().Vertices(head);
    const auto keys = keysAt(float(frame));
    ASSERT_EQ(keys.size(), blend.size()) << frame;
    for (std::size_t i = 0; i < keys.size(); ++i)
      EXPECT_EQ(keys[i].x, blend[i].x) << frame << " " << i;
  }
  // Vertex 1 has x = 1 on every mesh, so its blended x depends on which target carries the weight.
  EXPECT_NE(keysAt(0.0f)[1].x, keysAt(10.0f)[1].x) << "two blends of other weights";

  // Bound again after another object: its keys stay, and no script is made over them.
  bind(session_.AddMesh("Other", Corners(7)));
  Host().ClearCalls();
  // Binding the head again must make no new script, and its keys at 0 and 10 stay.
  bind(head);
  for (const auto& call : Host().Calls())
    EXPECT_NE(call.function, "tsxSobjCreateScript") << call.Text();
  SetFrame(20);
  Record();
  std::set<float> times;
  for (const standin::VertexKey& key : Host().VertexKeys(head))
    times.insert(key.time);
  EXPECT_EQ(times, (std::set<float>{0.0f, 10.0f, 20.0f}));
  ExpectOnlyValidHandles();
}

// --- navigation ---

class Navigation : public ChannelAnimation {
protected:
  void SetUp() override {
    ChannelAnimation::SetUp();
    // Keys at 0 (channel 1 at 10), 10 (channel 2 at 20) and 25 (channel 3 at 30) give the buttons
    // three frames to move between.
    KeyInHost(1, 0, 10);
    KeyInHost(2, 10, 20);
    KeyInHost(3, 25, 30);
  }
  void Press(const char* button) { Do(std::string("click Form1.") + button); }
};

TEST_F(Navigation, FromAKeyTheButtonsGoToTheNeighboursAndTheEnds) {
  const struct {
    const char* button;
    const char* frame;
  } cases[] = {{"btnrew", "0"}, {"btnff", "25"}, {"btnrewend", "0"}, {"btnffend", "25"}};
  for (const auto& c : cases) {
    SetFrame(10);
    Press(c.button);
    EXPECT_EQ(Frame(), c.frame) << c.button;
  }
}

TEST_F(Navigation, AtTheEndsThereIsNoFurtherKey) {
  SetFrame(25);
  Host().ClearCalls();
  Press("btnff");
  EXPECT_EQ(Frame(), "25");
  // At the last key the single host call asks for the next key, and no read-back follows.
  EXPECT_EQ(Host().Calls().size(), 1u) << "only the question, no read-back";
  SetFrame(0);
  Press("btnrew");
  EXPECT_EQ(Frame(), "0");
}

TEST_F(Navigation, BetweenKeysThePreviousKeyIsReadBack) {
  // Frame 17 has no key, so it reads the original's minimum and zeros.
  SetFrame(17);
  EXPECT_EQ(Sliders(), Weights(1, {}));
  Press("btnrew");
  EXPECT_EQ(Frame(), "10");
  EXPECT_EQ(Sliders(), Weights(1, {{2, 20}}));
  EXPECT_TRUE(KeyShown());
  // Frame 10 at the default 30 per second is 0.33 seconds.
  EXPECT_EQ(Get("Form1.smtp.Caption"), "00:00:33");
}

TEST_F(Navigation, PlayChangesNeitherTheFrameNorTheSliders) {
  SetFrame(10);
  const auto sliders = Sliders();
  Press("btnplay");
  // The host is asked to play once; the panel's frame and sliders stay as they were.
  EXPECT_TRUE(Host().Playing());
  EXPECT_EQ(Host().PlayCount(), 1);
  EXPECT_EQ(Frame(), "10");
  EXPECT_EQ(Sliders(), sliders);
  EXPECT_EQ(Get("Form1.smtp.Caption"), "00:00:33");
}

TEST_F(ChannelAnimation, WithoutKeysTheEndButtonsUseTheRangeTheHostReports) {
  // The stand-in answers the empty range 0..-1; the field clamps -1 to 0.
  for (const char* button : {"btnffend", "btnrewend"}) {
    SetFrame(7);
    Do(std::string("click Form1.") + button);
    EXPECT_EQ(Frame(), "0") << button;
  }
}

// --- animate from channels ---

TEST_F(Navigation, AnimateFromChannelsRecordsExactlyAtTheKeyedFrames) {
  int recordings = 0;
  Host().ClearCalls();
  Do("click Form1.CreateFromChannels1");
  for (const auto& call : Host().Calls())
    if (call.function == "tsxFrameCreate") ++recordings;
  // Three keyed frames times eight vertices.
  EXPECT_EQ(recordings, 3 * 8);
  EXPECT_EQ(VertexKeyTimes(), (std::set<float>{0.0f, 10.0f, 25.0f}));
  // The walk ends at the last keyed frame, with its weights read back.
  EXPECT_EQ(Frame(), "25");
  EXPECT_EQ(Sliders(), Weights(1, {{3, 30}}));
  // Channel 2 has a key at 10 only: it entered the other frames with 0 and got no key.
  EXPECT_EQ(NullKeys(2), (std::vector<std::pair<float, float>>{{10.0f, 20.0f}}));
  // Frame 0, which the field showed already, was read back too: the sliders' weights
  // before the walk (the original at 100) were neither blended nor keyed there.
  EXPECT_EQ(KeyedChannels(), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(NullKeys(1), (std::vector<std::pair<float, float>>{{0.0f, 10.0f}}));
  ExpectOnlyValidHandles();
}

TEST_F(Navigation, AnimateFromChannelsBlendsTheWeightsReadBackAtEachFrame) {
  Do("click Form1.CreateFromChannels1");
  // At 25 only target 3 (offset 3 in x) has a weight: 30 against the original's 1.
  for (const standin::VertexKey& key : Host().VertexKeys(Animated())) {
    if (key.time != 25.0f || key.index != 0) continue;
    // The blend at 25 puts vertex 0 at 3 × 30 / 31, about 2.903, since the original's vertex 0 is
    // at x = 0.
    EXPECT_NEAR(key.position.x, 3.0f * 30.0f / 31.0f, 1e-3f);
  }
}

TEST_F(ChannelAnimation, AnimateFromChannelsWritesEditedKeysBackRoundedIntoTheRange) {
  // 150 is above the range, 42.6 lies between whole weights and 0.3 rounds to 0.
  KeyInHost(3, 10, 150);
  KeyInHost(4, 10, 42.6f);
  KeyInHost(2, 10, 0.3f);
  Do("click Form1.CreateFromChannels1");
  // 150 is written back as 100 and 42.6 as 43.
  EXPECT_EQ(NullKeys(3), (std::vector<std::pair<float, float>>{{10.0f, 100.0f}}));
  EXPECT_EQ(NullKeys(4), (std::vector<std::pair<float, float>>{{10.0f, 43.0f}}));
  EXPECT_TRUE(NullKeys(2).empty()) << "read back as 0, recorded with 0, so not kept";
  EXPECT_EQ(VertexKeyTimes(), (std::set<float>{10.0f}));
}

TEST_F(ChannelAnimation, AnimateFromChannelsWithOnlyTheOriginalKeyed) {
  SetSlider(1, 70); // left in a slider before the walk: read back to 0 at every key
  KeyInHost(0, 2, 40);
  KeyInHost(0, 4, 60);
  Do("click Form1.CreateFromChannels1");
  EXPECT_EQ(VertexKeyTimes(), (std::set<float>{2.0f, 4.0f}));
  EXPECT_EQ(KeyedChannels(), (std::set<int>{0}));
  EXPECT_EQ(NullKeys(0), (std::vector<std::pair<float, float>>{{2.0f, 40.0f}, {4.0f, 60.0f}}));
  // The walk ends at frame 4, where the original reads 60 and channel 1 reads 0.
  EXPECT_EQ(Sliders(), Weights(60, {}));
  // The original alone: every vertex is the original's, whatever its weight.
  for (const standin::VertexKey& key : Host().VertexKeys(Animated()))
    EXPECT_NEAR(key.position.x, float(key.index & 1), 1e-5f) << key.time << " " << key.index;
}

TEST_F(ChannelAnimation, AnimateFromChannelsWithoutKeysRecordsNothing) {
  Do("click Form1.CreateFromChannels1");
  // With no null keys the walk visits no frame and the field stays at 0.
  EXPECT_TRUE(Host().VertexKeys(Animated()).empty());
  EXPECT_EQ(Frame(), "0");
}

TEST_F(ChannelAnimation, AnimateFromChannelsVisitsOnlyFramesTheFieldCanShow) {
  KeyInHost(1, -4, 10);
  KeyInHost(1, 2, 20);
  Do("click Form1.CreateFromChannels1");
  // The key at -4 is skipped because the field shows no negative frame; only frame 2 is recorded.
  EXPECT_EQ(VertexKeyTimes(), (std::set<float>{2.0f}));
  EXPECT_EQ(Frame(), "2");
}

TEST_F(ChannelAnimation, AnErrorDuringTheWalkLeavesTheBlendRedrawingAgain) {
  KeyInHost(1, 0, 10);
  KeyInHost(1, 5, 20);
  // The host's previous-key query is set to fail during the walk.
  Host().InjectFault("tsxSobjTreeGetPrevTime", {standin::FaultAction::Raise, 3, false});
  Do("click Form1.CreateFromChannels1");
  // One message is shown for the error raised by the host.
  EXPECT_EQ(session_.Messages().size(), 1u) << "the framework reports the host's error";
  const int draws = Host().DrawCount(Animated());
  SetSlider(1, 60); // Auto Update blends
  // Moving a slider blends again with Auto Update on, and Update2 blends once more, so drawing
  // works again after the failed walk.
  EXPECT_EQ(Host().DrawCount(Animated()), draws + 1);
  Do("click Form1.Update2");
  EXPECT_EQ(Host().DrawCount(Animated()), draws + 2);
}

TEST_F(ChannelAnimation, TheWalkRedrawsNothingAndLeavesTheActiveTimeAlone) {
  KeyInHost(1, 0, 10);
  KeyInHost(1, 3, 20);
  const int draws = Host().DrawCount(Animated());
  Host().ClearCalls();
  Do("click Form1.CreateFromChannels1");
  // The walk itself adds no draw of the animated object.
  EXPECT_EQ(Host().DrawCount(Animated()), draws);
  int activeTimes = 0;
  for (const auto& call : Host().Calls())
    if (call.function == "tsxAnimSetActiveTime") ++activeTimes;
  // Per frame 0 to 3 the read-back sets the time once, leaving out its last call; per
  // recording (0 and 3) the keying once more.
  EXPECT_EQ(activeTimes, 4 + 2);
  // After the walk, blends redraw again.
  Do("click Form1.Update2");
  EXPECT_EQ(Host().DrawCount(Animated()), draws + 1);
}

// --- without an animated object ---

class WithoutAnimatedObject : public ::testing::Test {
protected:
  // No SetUp: each test opens its own panel and decides whether an animated object exists.
  test::PluginSession session_;
};

TEST_F(WithoutAnimatedObject, RecordingKeysOnlyTheWeightsAndUnsetOnlyTheNullKeys) {
  // A first panel makes an animated object and closes; the next one has none bound.
  session_.OpenWithNewSetup();
  session_.Capture(0, session_.AddMesh("Face", Corners(0)));
  session_.Do("click Form1.Update2");
  tsxSOBJ* earlier = session_.Host().TopLevel().back();
  // Closing the first panel leaves its animated object in the scene, but the new panel opened next
  // has none bound.
  session_.Do("click Form1.ExitQuillmereMorph1");
  session_.OpenWithNewSetup();
  session_.Host().ClearCalls();
  session_.Do("click Form1.btnrec");
  // Recording with no bound object writes no vertex key on the earlier object and leaves no frame
  // pending.
  EXPECT_TRUE(session_.Host().VertexKeys(earlier).empty());
  EXPECT_EQ(session_.Host().PendingFrames(), 0u);
  tsxSOBJ* group = session_.Host().TopLevel().back();
  ASSERT_EQ(session_.Host().Name(group), "QM-Morph");
  tsxSOBJ* null0 = session_.Host().Children(group).at(0);
  // Only the original's weight of 100 is non-zero, so it is the only null key.
  ASSERT_EQ(session_.Host().LocationKeys(null0).size(), 1u) << "the original's weight 100";
  session_.Do("click Form1.btnunset");
  EXPECT_TRUE(session_.Host().LocationKeys(null0).empty());
  for (const auto& call : session_.Host().Calls()) {
    EXPECT_NE(call.status, standin::CallStatus::InvalidHandle) << call.Text();
    // Without an animated object no vertex array is read, and no unset call gets the argument that
    // recordings use.
    EXPECT_NE(call.function, "tsxPolyhGetVxArray") << call.Text();
    if (call.function == "tsxSobjUnsetFrame") {
      EXPECT_EQ(call.arguments.find(", 23"), std::string::npos) << call.Text();
    }
  }
}

// --- the diagnostic button ---

TEST_F(WithoutAnimatedObject, TheDiagnosticButtonKeysVertexOneOfTheSelectionTwice) {
  session_.OpenWithNewSetup();
  // Vertex 1 is (1, 2, 3), and vertex 2 is (4, 5, 6).
  tsxSOBJ* probe = session_.AddMesh("Probe", {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}});
  session_.Host().Select(probe);
  const int draws = session_.Host().SceneDrawCount();
  session_.Do("click Form1.BitBtn4");
  const auto keys = session_.Host().VertexKeys(probe);
  // The two keys of vertex 1 are at frames 0 and 10: the first at its own place, the second with x
  // moved to 1.5.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].time, 0.0f);
  EXPECT_EQ(keys[0].index, 1);
  EXPECT_EQ(keys[0].position.x, 1.0f);
  EXPECT_EQ(keys[1].time, 10.0f);
  EXPECT_EQ(keys[1].index, 1);
  EXPECT_EQ(keys[1].position.x, 1.5f);
  EXPECT_EQ(keys[1].position.z, 3.0f);
  // The vertex itself is left at the second key's place, and the scene is drawn once.
  EXPECT_EQ(session_.Host().Vertices(probe)[1].x, 1.5f);
  EXPECT_EQ(session_.Host().SceneDrawCount(), draws + 1);
}

TEST_F(WithoutAnimatedObject, TheDiagnosticButtonLeavesASelectionWithoutVertexOneAlone) {
  session_.OpenWithNewSetup();
  tsxSOBJ* dot = session_.AddMesh("Dot", {{0, 0, 0}});
  // A mesh with one vertex has no vertex 1, and an empty selection has no mesh at all; in neither
  // case is a frame created or a script made.
  for (tsxSOBJ* selection : {dot, static_cast<tsxSOBJ*>(nullptr)}) {
    session_.Host().Select(selection);
    session_.Host().ClearCalls();
    session_.Do("click Form1.BitBtn4");
    for (const auto& call : session_.Host().Calls()) {
      EXPECT_NE(call.status, standin::CallStatus::InvalidHandle) << call.Text();
      EXPECT_NE(call.function, "tsxFrameCreate") << call.Text();
    }
  }
  EXPECT_FALSE(session_.Host().HasScript(dot));
}

} // namespace
} // namespace qm
