// Objects that are still in the scene count wherever they stand: behind a light, which
// is a geometric node like any other, or after the set-up group. Sessions with the
// real module, on small scenes and on the bundled sample.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "io/scene_file.h"
#include "plugin_session.h"

namespace qm {
namespace {

using test::Channel;

std::set<tsxSOBJ*> TopLevelSet(const standin::Control& host) {
  const std::vector<tsxSOBJ*> nodes = host.TopLevel();
  return {nodes.begin(), nodes.end()};
}

// The one node of `after` that is not in `before`; fails unless there is exactly one.
tsxSOBJ* OnlyNewNode(const std::set<tsxSOBJ*>& before, const std::set<tsxSOBJ*>& after) {
  std::vector<tsxSOBJ*> added;
  for (tsxSOBJ* node : after)
    if (before.count(node) == 0) added.push_back(node);
  EXPECT_EQ(added.size(), 1u);
  return added.empty() ? nullptr : added.front();
}

// One session: a light, or a node that is no geometric node at all, at `nodeAt` among
// the original and the two targets; blends and recordings at two frames.
void ExpectOneAnimatedObjectBlendingEveryTarget(bool geometric, std::size_t nodeAt) {
  test::PluginSession session;
  standin::Control& host = session.Host();
  const std::vector<std::pair<std::string, tsxVec3f>> meshes = {
      {"Face", {0, 0, 0}}, {"Smile", {1, 0, 0}}, {"Brow", {0, 1, 0}}};
  std::vector<tsxSOBJ*> captured;
  for (std::size_t k = 0; k <= meshes.size(); ++k) {
    if (k == nodeAt)
      host.AddToScene(geometric ? host.CreateLight("Lamp") : host.CreateMarker("Marker"));
    if (k < meshes.size()) captured.push_back(session.AddMesh(meshes[k].first, {meshes[k].second}));
  }
  session.OpenWithNewSetup();
  for (int k = 0; k < 3; ++k)
    session.Capture(k, captured[static_cast<std::size_t>(k)]);
  const std::set<tsxSOBJ*> before = TopLevelSet(host);

  // Blends by Auto Update and by Update, and recordings at two frames.
  session.Do("set Form1.bar1 50");
  session.Do("set Form1.bar2 30");
  session.Do("click Form1.Update2");
  session.Do("click Form1.btnrec");
  session.Do("set Form1.currframe 5"); // reads back no weights there
  session.Do("set Form1.baroriginal 100");
  session.Do("set Form1.bar1 50");
  session.Do("set Form1.bar2 30");
  session.Do("click Form1.btnrec");

  tsxSOBJ* animated = OnlyNewNode(before, TopLevelSet(host));
  ASSERT_NE(animated, nullptr);
  EXPECT_EQ(session.Get("Form1.finalname.Text"), "Face");
  // Smile pulls x and Brow pulls y: 50 and 30 of 180.
  const tsxVec3f vertex = host.Vertices(animated).at(0);
  EXPECT_NEAR(vertex.x, 50.0f / 180.0f, 1e-4f);
  EXPECT_NEAR(vertex.y, 30.0f / 180.0f, 1e-4f);
  std::set<float> times;
  for (const standin::VertexKey& key : host.VertexKeys(animated))
    times.insert(key.time);
  EXPECT_EQ(times, (std::set<float>{0.0f, 5.0f}));
  for (const standin::CallRecord& call : host.Calls())
    EXPECT_NE(call.status, standin::CallStatus::InvalidHandle) << call.Text();
}

// A top-level walk stops at a node that is no geometric node; whether an object is
// still in the scene does not depend on where it stands.
TEST(SceneMembership, AnyNodeAnywhereLeavesOneAnimatedObjectAndEveryTargetTakingPart) {
  for (const bool geometric : {true, false}) {
    for (const std::size_t nodeAt : {0u, 1u, 3u}) {
      SCOPED_TRACE((geometric ? "light at " : "marker at ") + std::to_string(nodeAt));
      ExpectOneAnimatedObjectBlendingEveryTarget(geometric, nodeAt);
    }
  }
}

TEST(SceneMembership, AnAnimatedObjectMovedIntoAGroupIsStillTheOneWritten) {
  test::PluginSession session;
  standin::Control& host = session.Host();
  session.OpenWithNewSetup();
  session.Capture(0, session.AddMesh("Face", {{1, 2, 3}}));
  session.Do("click Form1.Update2");
  tsxSOBJ* animated = host.TopLevel().back();
  host.AddToScene(host.CreateGroup("Rig", {animated}));
  const std::size_t count = host.TopLevel().size();
  session.Do("click Form1.btnrec");
  EXPECT_EQ(host.TopLevel().size(), count) << "no copy is made of an object inside a group";
  EXPECT_EQ(host.VertexKeys(animated).size(), 1u);
  for (const standin::CallRecord& call : host.Calls())
    EXPECT_NE(call.status, standin::CallStatus::InvalidHandle) << call.Text();
}

class BundledSample : public ::testing::Test {
protected:
  void SetUp() override { io::LoadSceneFile(session_.Host(), QM_SAMPLE_SCENE); }
  test::PluginSession session_;
};

TEST_F(BundledSample, ManyRecordingsMakeOneAnimatedObject) {
  session_.OpenWithNewSetup();
  standin::Control& host = session_.Host();
  session_.Capture(0, host.FindTopLevel("Face"));
  session_.Capture(1, host.FindTopLevel("Smile"));
  const std::size_t count = host.TopLevel().size();
  for (int frame = 0; frame < 25; ++frame) {
    session_.Do("set Form1.currframe " + std::to_string(frame));
    session_.Do("set Form1.bar1 " + std::to_string(4 * frame));
    session_.Do("click Form1.btnrec");
  }
  EXPECT_EQ(host.TopLevel().size(), count + 1);
}

TEST_F(BundledSample, ASetUpMadeByNewMorphIsListedByTheChooserAndLoads) {
  standin::Control& host = session_.Host();
  session_.OpenWithNewSetup();
  session_.Capture(0, host.FindTopLevel("Face"));
  session_.Capture(1, host.FindTopLevel("Smile"));
  ASSERT_EQ(host.Name(host.TopLevel().back()), "QM-Morph") << "it lands behind the lamp";
  session_.Do("close Form1");

  session_.ClickIcon();
  std::istringstream items(session_.Get("Form2.ListBox1.Items"));
  int index = 0;
  for (std::string item; std::getline(items, item) && item != "QM-Morph";)
    ++index;
  ASSERT_EQ(session_.Get("Form2.ListBox1.Count"), std::to_string(index + 1))
      << "the set-up is listed, last, behind the lamp";
  session_.Do("choose Form2.ListBox1 " + std::to_string(index));
  session_.Do("click Form2.Button2");
  EXPECT_EQ(session_.Get("Form1.infoobj.Text"), "QM-Morph");
  EXPECT_EQ(session_.Get("Form1.btnseloriginal.Caption"), "Face");
  EXPECT_EQ(session_.Get("Form1.btnsel1.Caption"), "Smile");
  EXPECT_TRUE(session_.Messages().empty());
}

} // namespace
} // namespace qm
