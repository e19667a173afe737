#include "record_ratio.h"

#include <cstdio>

#ifdef QM_WITH_SESSION

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "bench_mesh.h"
#include "plugin_session.h"

namespace qm::bench {
namespace {

// This thread's CPU time, as blend_ratio measures: the module and the stand-in host run
// in this thread, and time given to other processes is not counted.
double Now() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A panel with the bench mesh's original and nineteen targets captured and weighted,
// Auto Update off, the animated object made.
class Setup {
public:
  explicit Setup(int vertexCount) : mesh_(vertexCount, 19, false) {
    // The session logs every host call for the tests; a host in use does not.
    session_.Host().SetCallLogging(false);
    session_.OpenWithNewSetup();
    session_.Do("click Form1.AutoUpdate1");
    session_.Capture(0, session_.AddMesh("Original", mesh_.original));
    for (int k = 1; k <= 19; ++k) {
      session_.Capture(k, session_.AddMesh("Target" + std::to_string(k), mesh_.targets[k - 1]));
      session_.Do("set Form1." + test::Channel("bar", k) + " " + std::to_string(5 * k));
    }
    session_.Do("click Form1.Update2");
  }

  test::PluginSession& Session() { return session_; }

  // Median seconds of one blend run through the Update menu item.
  double Blend(int runs) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
      const double start = Now();
      session_.Do("click Form1.Update2");
      times.push_back((Now() - start));
    }
    return Median(times);
  }

private:
  BenchMesh mesh_;
  test::PluginSession session_;
};

void Recording(const char* name, int vertexCount) {
  Setup setup(vertexCount);
  const double blend = setup.Blend(9);
  std::vector<double> times;
  for (int frame = 1; frame <= 9; ++frame) {
    setup.Session().Do("set Form1.currframe " + std::to_string(frame));
    const double start = Now();
    setup.Session().Do("click Form1.btnrec");
    times.push_back((Now() - start));
  }
  const double record = Median(times);
  // One vertex key per vertex and one null key per weighted channel.
  const int keys = vertexCount + 20;
  std::printf("record %s: record %.3f ms, blend %.3f ms, %d keys, %.1f ns per key beyond two "
              "blends\n",
              name, record * 1e3, blend * 1e3, keys, (record - 2 * blend) / keys * 1e9);
}

// Keys target 1's weight at `frames` frames, then times Animate From KFE Channels,
// which reads back, blends and records at each keyed frame.
double Animate(int vertexCount, int frames, double& blend) {
  Setup setup(vertexCount);
  blend = setup.Blend(9);
  standin::Control& host = setup.Session().Host();
  tsxSOBJ* group = host.FindTopLevel("QM-Morph");
  tsxSOBJ* null1 = host.Children(group).at(1);
  for (int frame = 0; frame < frames; ++frame)
    host.AddLocationKey(null1, static_cast<float>(frame), {0, 0, static_cast<float>(frame % 101)});
  const double start = Now();
  setup.Session().Do("click Form1.CreateFromChannels1");
  return (Now() - start);
}

} // namespace

void MeasureRecording() {
  Recording("10k", 10000);
  Recording("100k", 100000);
  // 1,000 frames of 10k vertices make ten million vertex keys. Each walk starts from a
  // new set-up; the median of three is kept.
  double blend100 = 0, blend1000 = 0;
  std::vector<double> hundreds, thousands;
  for (int run = 0; run < 3; ++run) {
    hundreds.push_back(Animate(10000, 100, blend100));
    thousands.push_back(Animate(10000, 1000, blend1000));
  }
  const double hundred = Median(hundreds), thousand = Median(thousands);
  std::printf("animate 10k 100-frames: %.1f ms, blend alone %.3f ms\n", hundred * 1e3,
              blend100 * 1e3);
  std::printf("animate 10k 1000-frames: %.1f ms, blend alone %.3f ms\n", thousand * 1e3,
              blend1000 * 1e3);
  std::printf("animate growth 1000/100 %.2f\n", thousand / hundred);
}

} // namespace qm::bench

#else

namespace qm::bench {

void MeasureRecording() {
  std::printf("# recording: not measured (built without the tests' plug-in session)\n");
}

} // namespace qm::bench

#endif
