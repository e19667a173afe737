// The channel animation's operations on a fake panel: the channel nulls, keys and
// read-back, recording, navigation and Animate From KFE Channels.
#include <string>
#include <vector>

#include "animation/animate_from_channels.h"
#include "animation/channel_keys.h"
#include "animation/navigation.h"
#include "animation/recording.h"
#include "engine_fixture.h"
#include "scene/setup_loading.h"

namespace qm::test {
namespace {

// Tests the channel animation on a FakePanel after New Morph has made a set-up with Orig in
// channel 0 and Smile in channel 1, so the channel nulls exist. A channel's weight at a time is
// the z of a location key on its null. Key writes such a key through the host directly, and Weight
// reads it back, returning -1 when no key lies at exactly that time. The operations under test
// read and write the panel's plain fields, and the checks compare those fields with the host's
// keys.
class AnimationOperations : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Capture(0, Mesh("Orig", {{0, 0, 0}, {1, 1, 1}}));
    Capture(1, Mesh("Smile", {{1, 0, 0}, {1, 1, 1}}));
    scene::NewMorph(panel_);
    ASSERT_NE(morphinfo, nullptr);
  }
  float Weight(int channel, float time) {
    for (const standin::LocationKey& key : Host().LocationKeys(nullobj[std::size_t(channel)]))
      if (key.time == time) return key.location.z;
    return -1; // no key
  }
  void Key(int channel, float time, float weight) {
    Host().AddLocationKey(nullobj[std::size_t(channel)], time, {0, 0, weight});
  }
};

TEST_F(AnimationOperations, CapturesRenameTheNullsUnlessASetUpIsBeingLoaded) {
  EXPECT_EQ(Host().Name(nullobj[0]), "Ch0-Orig");
  EXPECT_EQ(Host().Name(nullobj[1]), "Ch1-Smile");
  EXPECT_EQ(Host().Name(nullobj[2]), "Ch2-Unselected");
  // While the flag is set, a capture leaves the nulls' names alone, as loading a stored set-up
  // must keep them.
  panel_.flags.loadingsetup = true;
  Capture(2, Mesh("Brows", {{0, 1, 0}, {1, 1, 1}}));
  EXPECT_EQ(Host().Name(nullobj[2]), "Ch2-Unselected");
  panel_.flags.loadingsetup = false;
  Capture(3, Mesh("Jaw", {{0, 0, 1}, {1, 1, 1}}));
  // The first capture after the flag clears also renames channel 2, so renaming covers every
  // captured channel, not only the one just captured.
  EXPECT_EQ(Host().Name(nullobj[2]), "Ch2-Brows");
  EXPECT_EQ(Host().Name(nullobj[3]), "Ch3-Jaw");
}

TEST_F(AnimationOperations, KeyingLeavesOutZeroWeightsAndTheOriginalsMinimum) {
  panel_.frame = 7;
  panel_.sliders[0] = 1;
  panel_.sliders[1] = 40;
  panel_.sliders[5] = 100;
  animation::KeyWeights(panel_);
  // The original at its minimum 1 gets no key, and neither does channel 2 at 0.
  EXPECT_EQ(Weight(0, 7), -1);
  EXPECT_EQ(Weight(1, 7), 40);
  EXPECT_EQ(Weight(5, 7), 100);
  EXPECT_EQ(Weight(2, 7), -1);
  animation::RemoveWeightKeys(panel_);
  EXPECT_EQ(Weight(1, 7), -1);
  EXPECT_EQ(Weight(5, 7), -1);
}

// What the read-back puts on the sliders at a frame, by the keys that lie there.
struct ReadBackCase {
  const char* name;
  std::int32_t frame;
  std::vector<int> sliders; // channels 0 to 2
  bool indicator;
};

// Keys lie at 10 (channel 0 at 60, channel 1 at 25) and at 20 (channel 1 at 80), as the test below
// sets them.
const ReadBackCase kReadBackCases[] = {
    {"at a key", 10, {60, 25, 0}, true},
    // Without a key the original's slider shows its minimum 1.
    {"between keys: no weight, whatever the host interpolates", 15, {1, 0, 0}, false},
    {"at another channel's key", 20, {1, 80, 0}, true},
};

TEST_F(AnimationOperations, ReadBackSetsEverySliderFromTheKeysAtTheFrameWithoutABlend) {
  Key(0, 10, 60);
  Key(1, 10, 25);
  Key(1, 20, 80);
  for (const ReadBackCase& c : kReadBackCases) {
    SCOPED_TRACE(c.name);
    // No case expects 33, so a slider the read-back skipped would still show it.
    panel_.sliders.fill(33);
    panel_.slidersSetWhileReadingBack = 0;
    panel_.frame = c.frame;
    animation::ReadBackWeights(panel_);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(panel_.sliders[std::size_t(k)], c.sliders[std::size_t(k)]) << k;
    EXPECT_EQ(panel_.sliders[19], 0);
    // All 20 sliders are set while the reading-back flag is up, which keeps each of those sets
    // from running a blend.
    EXPECT_EQ(panel_.slidersSetWhileReadingBack, 20);
    EXPECT_FALSE(panel_.flags.readingback) << "cleared afterwards";
    EXPECT_EQ(panel_.keyIndicator, c.indicator);
  }
}

TEST_F(AnimationOperations, AFrameChangeShowsTheTimeCodeAndReadsBack) {
  Key(1, 45, 70);
  // The fake panel's SetCurrentFrame runs ShowFrame when the frame changes, which shows the time
  // code and reads back Smile's 70.
  panel_.SetCurrentFrame(45);
  EXPECT_EQ(panel_.timeCode, "00:01:50");
  EXPECT_EQ(panel_.sliders[1], 70);
}

TEST_F(AnimationOperations, RecordingKeysTheBlendAndTheWeightsAtTheFrame) {
  panel_.frame = 6;
  panel_.sliders[1] = 100;
  panel_.delta[1] = false;
  animation::RecordFrame(panel_);
  ASSERT_NE(animobj, nullptr) << "the blend ran first and made the animated object";
  EXPECT_TRUE(panel_.keyIndicator);
  const std::vector<standin::VertexKey> keys = Host().VertexKeys(animobj);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].time, 6.0f);
  EXPECT_EQ(keys[0].position.x, Host().Vertices(animobj)[0].x);
  // The original's slider at 100 and Smile's at 100 with delta off put vertex 0's x about halfway
  // between Orig's 0 and Smile's 1.
  EXPECT_EQ(keys[0].position.x, 0.49999931f);
  EXPECT_EQ(Weight(1, 6), 100);
  // The original at 100 is above its minimum, so it is keyed too.
  EXPECT_EQ(Weight(0, 6), 100);
}

TEST_F(AnimationOperations, ANegativeFrameMovesToZeroBeforeTheBlend) {
  Key(1, 0, 50);
  panel_.frame = -4; // typed into the field
  panel_.sliders[1] = 100;
  animation::RecordFrame(panel_);
  // The frame goes through SetCurrentFrame once and is clamped to 0. Since 0 differs from -4, that
  // frame change reads back the weights at 0 and replaces the typed 100.
  EXPECT_EQ(panel_.framesSet, std::vector<std::int32_t>{0});
  EXPECT_TRUE(panel_.keyIndicator);
  ASSERT_NE(animobj, nullptr);
  const standin::VertexKey first = Host().VertexKeys(animobj).at(0);
  EXPECT_EQ(first.time, 0.0f);
  // The vertex keys blend the weights read back at frame 0 (the original at its
  // minimum 1, Smile at 50), the same that the null keys hold, not the 100 typed before.
  EXPECT_NEAR(first.position.x, 50.0 / 51.0, 1e-4);
  EXPECT_EQ(Weight(1, 0), 50);
  // The original was read back at its minimum 1, which is never keyed.
  EXPECT_EQ(Weight(0, 0), -1);
}

TEST_F(AnimationOperations, KeyingAZeroWeightRemovesTheChannelsKeyAtTheFrame) {
  Key(2, 7, 30);
  Key(2, 8, 30);
  panel_.frame = 7;
  panel_.sliders[2] = 0;
  animation::KeyWeights(panel_);
  EXPECT_EQ(Weight(2, 7), -1);
  EXPECT_EQ(Weight(2, 8), 30) << "other frames keep their keys";
}

// Where each transport button moves the frame, from frame 20 with keys at 10, 20, 30.
struct NavigationCase {
  const char* name;
  void (*press)(animation::AnimationPanel&);
  std::vector<std::int32_t> framesSet;
};

const NavigationCase kNavigationCases[] = {
    {"first key", animation::GoToFirstKey, {10}},
    {"last key", animation::GoToLastKey, {30}},
    {"previous key", animation::GoToPreviousKey, {10}},
    {"next key", animation::GoToNextKey, {30}},
};

TEST_F(AnimationOperations, TheTransportMovesTheFrameFieldToTheKeys) {
  Key(0, 10, 50);
  Key(1, 20, 50);
  // There is one key per channel, at 10, 20 and 30, so navigation has to look at the keys of every
  // channel; previous and next skip the key at 20 itself.
  Key(2, 30, 50);
  for (const NavigationCase& c : kNavigationCases) {
    SCOPED_TRACE(c.name);
    panel_.frame = 20;
    panel_.framesSet.clear();
    c.press(panel_);
    EXPECT_EQ(panel_.framesSet, c.framesSet);
    // Each press moves the frame exactly once, straight to its key.
    EXPECT_EQ(panel_.frame, c.framesSet.back());
  }
}

TEST_F(AnimationOperations, AnimateFromChannelsRecordsEveryKeyedFrameOnce) {
  Key(1, 2, 100);
  Key(1, 4, 50);
  panel_.frame = 2; // the field shows the first frame already: it is read back anyway
  animation::AnimateFromChannels(panel_);
  EXPECT_FALSE(panel_.flags.animatingchannels);
  std::vector<float> times;
  for (const standin::VertexKey& key : Host().VertexKeys(animobj))
    if (key.index == 0) times.push_back(key.time);
  // Vertex 0 is keyed once at each keyed frame, in time order, and the field is left on the last
  // one.
  EXPECT_EQ(times, (std::vector<float>{2, 4}));
  EXPECT_EQ(panel_.frame, 4);
}

using AnimationWithoutSetUp = EngineTest;

TEST_F(AnimationWithoutSetUp, KeysReadBackAndNavigationAskTheHostNothing) {
  ASSERT_EQ(morphinfo, nullptr);
  Host().ClearCalls();
  animation::KeyWeights(panel_);
  animation::RemoveWeightKeys(panel_);
  animation::UnsetFrame(panel_);
  animation::ReadBackWeights(panel_);
  animation::GoToFirstKey(panel_);
  animation::GoToLastKey(panel_);
  animation::GoToPreviousKey(panel_);
  animation::GoToNextKey(panel_);
  animation::AnimateFromChannels(panel_);
  EXPECT_TRUE(Host().Calls().empty());
  EXPECT_TRUE(panel_.framesSet.empty());
  // Without a set-up nothing was keyed or read back, so the original's slider still shows the fake
  // panel's starting 100.
  EXPECT_EQ(panel_.sliders[0], 100);
  EXPECT_FALSE(panel_.flags.animatingchannels);
}

} // namespace
} // namespace qm::test
