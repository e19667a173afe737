// Load, register, open the panel, use it, close it, deactivate and unload, one
// hundred times in one process, as a plug-in validator does. LeakSanitizer (the
// sanitizer build) checks at exit that nothing was left allocated; here, that no
// window and no thread outlives its cycle.
#include <gtest/gtest.h>

#include <dirent.h>

#include <random>
#include <string>

#include "control_driver.h"
#include "plugin_session.h"

namespace qm {
namespace {

int ThreadCount() {
  int count = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* entry = readdir(tasks))
      count += entry->d_name[0] != '.';
    closedir(tasks);
  }
  return count;
}

TEST(LoadCycles, AHundredFullCyclesLeaveNoWindowAndNoThreadBehind) {
  const int threadsAtStart = ThreadCount();
  std::mt19937 random(100);
  for (int cycle = 0; cycle < 100; ++cycle) {
    test::PluginSession session;
    tsxSOBJ* face = session.AddMesh("Face", {{0, 0, 0}, {1, 0, 0}});
    session.OpenWithNewSetup();
    session.Capture(0, face);
    session.Capture(1, session.AddMesh("Smile", {{0, 0, 1}, {1, 0, 1}}));
    for (const auto& control : test::ActionableControls(session, "Form1"))
      if (control.kind == "Slider") test::UseControl(session, control, random);
    session.Do("click Form1.Update2");
    std::string reply;
    session.Try("close Form1", reply);
    session.Deactivate();
    EXPECT_TRUE(test::VisibleForms(session).empty())
        << "cycle " << cycle << ": a window is still shown after deactivation";
    EXPECT_EQ(ThreadCount(), threadsAtStart) << "cycle " << cycle;
  }
}

} // namespace
} // namespace qm
