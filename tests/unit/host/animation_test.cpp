// Scripts, the active time, location and vertex keys, and the key time queries.
#include "standin_fixture.h"

#include <limits>

namespace qm::standin::testing {
namespace {

// Tests the host library's animation calls: scripts, the active time, location keys (kind 3,
// kTsxFrameNullKey), vertex keys (kind 23, kTsxFrameVertexKey), and the previous, next and range
// queries over key times. The helpers key the way a plug-in does. KeyLocation moves the active
// time, sets the location and keys it. KeyVertex creates a frame, fills it with one 12-byte vector
// and inserts it at a vertex index and a time. Checks read the host's keys and call log back
// through its control interface.
class AnimationTest : public StandinTest {
protected:
  // A scripted mesh in the scene with four vertices.
  static tsxSOBJ* ScriptedMesh(const std::string& name) {
    // Four vertices, so vertex indices 0 to 3 are valid in the insert tests.
    tsxSOBJ* mesh = host().CreatePolyhedron(name, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    host().AddToScene(mesh);
    tsxSobjCreateScript(mesh);
    return mesh;
  }

  static void KeyLocation(tsxSOBJ* node, float time, tsxVec3f location) {
    tsxAnimSetActiveTime(time);
    tsxGNodeSetLocation(node, &location);
    // The key goes at the active time just set and takes the location just written.
    tsxSobjSetFrame(node, kTsxFrameNullKey);
  }

  static void KeyVertex(tsxSOBJ* node, int index, float time, tsxVec3f position) {
    tsxFRAME* frame = nullptr;
    tsxFrameCreate(&frame, kTsxFrameVertexKey);
    // 12 bytes hold one tsxVec3f of three floats; a test below shows that other sizes are refused.
    tsxFrameSetData(frame, &position, 12);
    tsxSobjInsertFrame(node, frame, index, time);
  }

  static tsxVec3f LocationOf(tsxSOBJ* node) {
    tsxVec3f location{};
    tsxGNodeGetLocation(node, &location);
    return location;
  }
};

TEST_F(AnimationTest, OnlyScriptedObjectsTakeKeys) {
  tsxSOBJ* plain = SceneMesh("Plain");
  tsxSobjSetFrame(plain, kTsxFrameNullKey);
  // An object without a script refuses location and vertex keys alike.
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
  KeyVertex(plain, 0, 0, {1, 1, 1});
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
  EXPECT_TRUE(host().LocationKeys(plain).empty());
  EXPECT_TRUE(host().VertexKeys(plain).empty());

  tsxSobjCreateScript(plain);
  EXPECT_TRUE(host().HasScript(plain));
  tsxSobjSetFrame(plain, kTsxFrameNullKey);
  EXPECT_EQ(host().LocationKeys(plain).size(), 1u);
}

TEST_F(AnimationTest, SetFrameKeysTheCurrentLocationAtTheActiveTimeReplacingAKeyThere) {
  tsxSOBJ* node = ScriptedMesh("Null");
  KeyLocation(node, 4, {0, 0, 10});
  // A second key at time 4 replaces the first one rather than adding another.
  KeyLocation(node, 4, {0, 0, 20});
  KeyLocation(node, 9, {0, 0, 30});
  const auto keys = host().LocationKeys(node);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].time, 4.0f);
  EXPECT_EQ(keys[0].location, (tsxVec3f{0, 0, 20}));
  EXPECT_EQ(keys[1].time, 9.0f);
}

struct TimeCase {
  float time;
  float z; // the node's z after the active time moves there
};

// Keys at 10 (z = 10) and 20 (z = 30). Between them the host interpolates: a
// plug-in that reads weights only at keys must not see these values.
TEST_F(AnimationTest, ActiveTimeChangeMovesKeyedNodesToTheirKeysAndInterpolatesBetween) {
  tsxSOBJ* node = ScriptedMesh("Null");
  tsxSOBJ* unkeyed = ScriptedMesh("Unkeyed");
  host().AddLocationKey(node, 10, {0, 0, 10});
  host().AddLocationKey(node, 20, {0, 0, 30});
  host().SetLocation(unkeyed, {5, 5, 5});

  // Between the keys the host interpolates linearly: 12.5 is a quarter of the way from 10 to 20,
  // so z = 10 + 0.25·(30 − 10) = 15. Times before the first key hold its 10, and times after the
  // last key hold its 30.
  for (const TimeCase& c :
       {TimeCase{10, 10}, TimeCase{20, 30}, TimeCase{15, 20}, TimeCase{12.5f, 15}, TimeCase{0, 10},
        TimeCase{-4, 10}, TimeCase{99999, 30}}) {
    SCOPED_TRACE("time " + std::to_string(c.time));
    tsxAnimSetActiveTime(c.time);
    EXPECT_EQ(host().ActiveTime(), c.time);
    EXPECT_FLOAT_EQ(LocationOf(node).z, c.z);
    // A scripted node with no keys keeps the location that was set on it.
    EXPECT_EQ(LocationOf(unkeyed), (tsxVec3f{5, 5, 5}));
  }
}

TEST_F(AnimationTest, SetLocationHoldsUntilTheNextActiveTimeChange) {
  tsxSOBJ* node = ScriptedMesh("Null");
  host().AddLocationKey(node, 0, {0, 0, 1});
  tsxAnimSetActiveTime(0);
  tsxVec3f moved{0, 0, 50};
  tsxGNodeSetLocation(node, &moved);
  EXPECT_EQ(LocationOf(node), moved);
  // Even moving to the same time counts as a change and puts the keyed location back.
  tsxAnimSetActiveTime(0);
  EXPECT_EQ(LocationOf(node), (tsxVec3f{0, 0, 1}));
}

TEST_F(AnimationTest, ActiveTimeMustBeFinite) {
  tsxAnimSetActiveTime(7);
  tsxAnimSetActiveTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
  EXPECT_EQ(host().ActiveTime(), 7.0f);
}

TEST_F(AnimationTest, UnsetFrameRemovesOnlyTheKeyAtTheActiveTime) {
  tsxSOBJ* node = ScriptedMesh("Node");
  host().AddLocationKey(node, 1, {0, 0, 1});
  host().AddLocationKey(node, 2, {0, 0, 2});
  KeyVertex(node, 0, 1, {1, 1, 1});
  KeyVertex(node, 1, 1, {1, 1, 1});
  KeyVertex(node, 0, 2, {2, 2, 2});

  tsxAnimSetActiveTime(1);
  // Only the location key at time 1 goes; the one at time 2 stays.
  tsxSobjUnsetFrame(node, kTsxFrameNullKey);
  ASSERT_EQ(host().LocationKeys(node).size(), 1u);
  EXPECT_EQ(host().LocationKeys(node)[0].time, 2.0f);
  EXPECT_EQ(host().VertexKeys(node).size(), 3u) << "kind 3 leaves vertex keys";

  // The vertex kind removes the keys of both vertices at time 1 together, leaving only vertex 0's
  // key at time 2.
  tsxSobjUnsetFrame(node, kTsxFrameVertexKey);
  const auto vertexKeys = host().VertexKeys(node);
  ASSERT_EQ(vertexKeys.size(), 1u);
  EXPECT_EQ(vertexKeys[0].time, 2.0f);

  tsxAnimSetActiveTime(5);
  tsxSobjUnsetFrame(node, kTsxFrameNullKey);
  EXPECT_EQ(LastCall().status, CallStatus::Ok) << "no key there is no error";
  EXPECT_EQ(host().LocationKeys(node).size(), 1u);
  // 7 is neither key kind, so the call is refused.
  tsxSobjUnsetFrame(node, 7);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument);
}

TEST_F(AnimationTest, VertexKeysStoreTheFramesDataPerIndexAndTime) {
  tsxSOBJ* mesh = ScriptedMesh("Mesh");
  KeyVertex(mesh, 2, 10, {1, 2, 3});
  KeyVertex(mesh, 0, 10, {4, 5, 6});
  // Same index and time as the first key, so it replaces that key: three keys remain, not four.
  KeyVertex(mesh, 2, 10, {7, 8, 9}); // replaces
  KeyVertex(mesh, 2, 0, {0, 0, 0});
  const auto keys = host().VertexKeys(mesh);
  ASSERT_EQ(keys.size(), 3u);
  // Keys come back ordered by time, then by index: the key at time 0 first, then indices 0 and 2
  // at time 10.
  EXPECT_EQ(keys[0].time, 0.0f);
  EXPECT_EQ(keys[1].index, 0);
  EXPECT_EQ(keys[1].position, (tsxVec3f{4, 5, 6}));
  EXPECT_EQ(keys[2].index, 2);
  EXPECT_EQ(keys[2].position, (tsxVec3f{7, 8, 9}));
  // An inserted frame no longer counts as pending.
  EXPECT_EQ(host().PendingFrames(), 0u);
  EXPECT_EQ(host().Vertices(mesh)[2], (tsxVec3f{0, 1, 0})) << "keys do not move the mesh";
}

// Keys arrive in any index order, interleaved between times, and still come back by
// time and index, a replaced one in its place.
TEST_F(AnimationTest, VertexKeysKeepTheirOrderWhateverOrderTheyArriveIn) {
  tsxSOBJ* mesh = ScriptedMesh("Mesh");
  // Indices 3, 1, 2 and 0 arrive at time 5 out of order; then a key at time 2 comes in between,
  // and index 2 at time 5 is replaced.
  for (const int index : {3, 1, 2, 0})
    KeyVertex(mesh, index, 5, {float(index), 0, 0});
  KeyVertex(mesh, 1, 2, {9, 9, 9});
  KeyVertex(mesh, 2, 5, {7, 7, 7});
  const auto keys = host().VertexKeys(mesh);
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0].time, 2.0f);
  // Positions 1 to 4 hold time 5 with indices 0 to 3 in order, so position 3 is index 2 with the
  // replacing {7, 7, 7}.
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(keys[i].time, 5.0f);
    EXPECT_EQ(keys[i].index, i - 1);
  }
  EXPECT_EQ(keys[3].position, (tsxVec3f{7, 7, 7}));
  tsxAnimSetActiveTime(5);
  tsxSobjUnsetFrame(mesh, kTsxFrameVertexKey);
  // Removing time 5 drops all four of its keys, leaving the one at time 2.
  EXPECT_EQ(host().VertexKeys(mesh).size(), 1u);
  // Keying the time just removed starts it afresh (the host remembers the time it keyed
  // last, and must forget it with its keys).
  KeyVertex(mesh, 3, 5, {1, 1, 1});
  KeyVertex(mesh, 0, 5, {2, 2, 2});
  const auto again = host().VertexKeys(mesh);
  ASSERT_EQ(again.size(), 3u);
  // Index 0, keyed after index 3, still sorts before it.
  EXPECT_EQ(again[1].index, 0);
  EXPECT_EQ(again[2].position, (tsxVec3f{1, 1, 1}));
}

// A frame's handle is spent once inserted, however many frames came and went since.
TEST_F(AnimationTest, SpentFramesAreToldFromUnknownOnes) {
  tsxSOBJ* mesh = ScriptedMesh("Mesh");
  std::vector<tsxFRAME*> frames(3);
  const tsxVec3f value{1, 2, 3};
  for (tsxFRAME*& frame : frames) {
    tsxFrameCreate(&frame, kTsxFrameVertexKey);
    tsxFrameSetData(frame, &value, 12);
  }
  // Spent out of order, so the spent runs must join on both sides.
  for (const int i : {0, 2, 1})
    tsxSobjInsertFrame(mesh, frames[i], i, 0);
  EXPECT_EQ(host().PendingFrames(), 0u);
  for (tsxFRAME* frame : frames) {
    tsxSobjInsertFrame(mesh, frame, 0, 1);
    // Each handle, whatever its place in the order of spending, is refused a second insert with
    // the same note.
    EXPECT_EQ(LastCall().note, "the frame was already inserted into a script");
  }
  tsxFRAME* never = nullptr;
  tsxFrameCreate(&never, kTsxFrameVertexKey);
  host().Reset();
  // Logging is switched on again after the reset so that LastCall reports the next call.
  host().SetCallLogging(true);
  tsxFrameSetData(never, &value, 12);
  EXPECT_EQ(LastCall().note, "unknown frame") << "a reset forgets every frame";
}

TEST_F(AnimationTest, FrameDataIsCopiedWhenSet) {
  tsxSOBJ* mesh = ScriptedMesh("Mesh");
  tsxVec3f* vertices = tsxPolyhGetVxArray(mesh);
  tsxFRAME* frame = nullptr;
  tsxFrameCreate(&frame, kTsxFrameVertexKey);
  tsxFrameSetData(frame, &vertices[1], 12);
  // Changed after SetData; the key must still hold the earlier {1, 0, 0}.
  vertices[1].x = 100;
  tsxSobjInsertFrame(mesh, frame, 1, 0);
  EXPECT_EQ(host().VertexKeys(mesh).at(0).position, (tsxVec3f{1, 0, 0}));
}

TEST_F(AnimationTest, KeyframesThatCannotBeInsertedAreRefusedAndStayPending) {
  tsxSOBJ* mesh = ScriptedMesh("Mesh");
  const tsxVec3f value{1, 2, 3};
  tsxFRAME* frame = nullptr;

  tsxFrameCreate(&frame, kTsxFrameNullKey);
  EXPECT_EQ(frame, nullptr) << "only vertex keyframes can be made";

  tsxFrameCreate(&frame, kTsxFrameVertexKey);
  ASSERT_NE(frame, nullptr);
  tsxSobjInsertFrame(mesh, frame, 0, 0);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "no data yet";
  // Only 12 bytes, one vector, is accepted; 0, 8 and 16 are each refused.
  for (int size : {0, 8, 16}) {
    tsxFrameSetData(frame, &value, size);
    EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "size " << size;
  }
  tsxSobjInsertFrame(mesh, frame, 0, 0);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "wrong sizes set nothing";

  tsxFrameSetData(frame, &value, 12);
  // -1 and 4 lie outside the four vertices 0 to 3.
  for (int index : {-1, 4}) {
    tsxSobjInsertFrame(mesh, frame, index, 0);
    EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "index " << index;
  }
  tsxSobjInsertFrame(host().CreateGroup("Group", {}), frame, 0, 0);
  EXPECT_EQ(LastCall().status, CallStatus::BadArgument) << "not a polyhedron";
  EXPECT_TRUE(host().VertexKeys(mesh).empty());
  // Every refused insert leaves the frame pending and still usable.
  EXPECT_EQ(host().PendingFrames(), 1u);

  // Index 3, the last vertex, is accepted and spends the frame.
  tsxSobjInsertFrame(mesh, frame, 3, 0);
  EXPECT_EQ(LastCall().status, CallStatus::Ok);
  EXPECT_EQ(host().PendingFrames(), 0u);
}

TEST_F(AnimationTest, PrevTimeIsTheLatestKeyOfThatKindStrictlyBefore) {
  tsxSOBJ* node = ScriptedMesh("Node");
  host().AddLocationKey(node, 5, {});
  host().AddLocationKey(node, 10, {});
  KeyVertex(node, 0, 7, {});

  struct Case {
    int kind;
    float time;
    float previous;
  };
  // With kind 3 keys at 5 and 10: the key before 11 is 10, before 10 it is 5 because a key at the
  // time itself is excluded, and before 5 there is none, giving -1. Kind 23 sees only the vertex
  // key at 7.
  for (const Case& c : {Case{3, 11, 10}, Case{3, 10, 5}, Case{3, 6, 5}, Case{3, 5, -1},
                        Case{3, 0, -1}, Case{23, 8, 7}, Case{23, 7, -1}}) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " before " + std::to_string(c.time));
    EXPECT_EQ(tsxSobjGetPrevTime(node, c.kind, c.time), c.previous);
  }
  // A node without keys gives -1 as well.
  EXPECT_EQ(tsxSobjGetPrevTime(SceneMesh("Unkeyed"), 3, 100), -1.0f);
}

class TreeTimeTest : public AnimationTest {
protected:
  // A group without keys of its own; child A keyed (kind 3) at 10 and 30, child B
  // at 20, and child B has a vertex key at 25.
  void SetUp() override {
    AnimationTest::SetUp();
    a_ = ScriptedMesh("A");
    b_ = ScriptedMesh("B");
    group_ = host().CreateGroup("Group", {a_, b_});
    host().AddToScene(group_);
    host().AddLocationKey(a_, 10, {});
    host().AddLocationKey(a_, 30, {});
    host().AddLocationKey(b_, 20, {});
    KeyVertex(b_, 0, 25, {});
  }
  tsxSOBJ* a_ = nullptr;
  tsxSOBJ* b_ = nullptr;
  tsxSOBJ* group_ = nullptr;
};

TEST_F(TreeTimeTest, PrevAndNextCoverTheNodeAndItsDescendantsStrictly) {
  struct Case {
    float time;
    float previous;
    float next;
  };
  // At 20, B's own key is excluded in both directions, so previous is A's 10 and next is A's 30.
  // At 10 and at 30, A's own keys are excluded, so only the other side is found.
  for (const Case& c : {Case{20, 10, 30}, Case{21, 20, 30}, Case{10, -1, 20}, Case{30, 20, -1},
                        Case{0, -1, 10}, Case{50, 30, -1}}) {
    SCOPED_TRACE("at " + std::to_string(c.time));
    EXPECT_EQ(tsxSobjTreeGetPrevTime(group_, 3, c.time), c.previous);
    EXPECT_EQ(tsxSobjTreeGetNextTime(group_, 3, c.time), c.next);
  }
  // The vertex kind sees only B's vertex key at 25.
  EXPECT_EQ(tsxSobjTreeGetNextTime(group_, 23, 0), 25.0f);
  // A child asked alone sees only its own keys at 10 and 30, not B's 20.
  EXPECT_EQ(tsxSobjTreeGetNextTime(a_, 3, 10), 30.0f) << "a child alone";
}

TEST_F(TreeTimeTest, MinMaxSpansEveryKindOverTheTree) {
  float first = -5, last = -5;
  KeyVertex(b_, 0, 40, {});
  tsxSobjTreeGetMinMaxTime(group_, &first, &last);
  // 10 is A's first location key and 40 the vertex key just added, so the range spans both kinds.
  EXPECT_EQ(first, 10.0f);
  EXPECT_EQ(last, 40.0f);
}

TEST_F(TreeTimeTest, MinMaxWithoutKeysIsTheEmptyRangeZeroToMinusOne) {
  float first = -5, last = -5;
  tsxSobjTreeGetMinMaxTime(SceneMesh("Unkeyed"), &first, &last);
  EXPECT_EQ(first, 0.0f);
  // First 0 and last -1 make an empty range rather than a single frame at 0.
  EXPECT_EQ(last, -1.0f);
}

TEST_F(TreeTimeTest, DeletedChildrenTakeTheirKeysAlong) {
  tsxSobjDelete(a_);
  // With A deleted, its keys at 10 and 30 go too, leaving B's 20 as the first.
  EXPECT_EQ(tsxSobjTreeGetNextTime(group_, 3, 0), 20.0f);
}

TEST_F(AnimationTest, FrameRateAndPlayback) {
  EXPECT_EQ(tsxAnimGetBaseFramerate(), 30.0f);
  host().SetFrameRate(24);
  EXPECT_EQ(tsxAnimGetBaseFramerate(), 24.0f);
  // A frame rate of 0 is refused with an exception.
  EXPECT_THROW(host().SetFrameRate(0), EStandinError);

  tsxAnimSetActiveTime(12);
  tsxAnimPlay();
  // Each play call is counted, even while playback is already running.
  tsxAnimPlay();
  EXPECT_TRUE(host().Playing());
  EXPECT_EQ(host().PlayCount(), 2);
  EXPECT_EQ(host().ActiveTime(), 12.0f) << "playing moves no time";

  host().Reset();
  EXPECT_EQ(tsxAnimGetBaseFramerate(), 30.0f);
  EXPECT_FALSE(host().Playing());
  EXPECT_EQ(host().ActiveTime(), 0.0f);
}

} // namespace
} // namespace qm::standin::testing
