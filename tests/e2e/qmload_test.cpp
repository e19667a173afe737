// qmload with the real module: load, register and unload cycles in one process, and
// the module's report when it finds no host library.
#include "program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qm {
namespace {

// Prefixes the environment assignment to the qmload command line and merges stderr into stdout, so
// `output` holds the module's message reports along with qmload's own lines.
test::ProgramRun RunQmload(const std::string& arguments, const std::string& environment) {
  return test::RunProgram(environment + " " + QMLOAD_PATH + " " + QM_MODULE_PATH + " " + arguments +
                          " 2>&1");
}

TEST(QmloadCycles, HundredCyclesRegisterAlikeAndTheModuleAndHostLibraryLeaveEachTime) {
  // The host library is looked up in qmload's own folder, so the library path points there.
  const std::string hostFolder = std::filesystem::path(QMLOAD_PATH).parent_path().string();
  const test::ProgramRun run = RunQmload("100", "LD_LIBRARY_PATH=" + hostFolder);
  // Only cycle 1 is printed in full; the summary counts how many of the 100 cycles answered like
  // the first and left neither library loaded.
  EXPECT_EQ(run.output, "cycle 1: tsxGetData: result 0\n"
                        "  name: \"Quillmere\"\n"
                        "  author: \"Ardwynne\"\n"
                        "  values: 2 2\n"
                        "cycle 1: after unloading, Qm.tsx gone: yes, tsxapi.dll gone: yes\n"
                        "cycles: 100, answered as the first: 100, left nothing behind: 100\n");
  EXPECT_EQ(run.status, 0);
}

TEST(QmloadCycles, WithoutTheHostLibraryEveryCycleReportsTheLoadError) {
  // A library path that does not exist makes the module's load of the host library fail on each
  // cycle.
  const test::ProgramRun run = RunQmload("2", "LD_LIBRARY_PATH=/nonexistent");
  const std::string report =
      "message: Unhandled exception in \"\" tSX plugin.\\r\\nThe exception is classified as: "
      "\\r\\n\\r\\nException : Error 2 initializing tSX API in Plugin: tsxapi.dll: cannot open "
      "shared object file: No such file or directory\n";
  // The load error is reported once per cycle, ahead of that cycle's lines; the failed
  // registration returns -1 and leaves the block untouched.
  EXPECT_EQ(run.output, report +
                            "cycle 1: tsxGetData: result -1\n"
                            "  block: untouched\n"
                            "cycle 1: after unloading, Qm.tsx gone: yes, tsxapi.dll gone: yes\n" +
                            report +
                            "cycles: 2, answered as the first: 2, left nothing behind: 2\n");
  EXPECT_EQ(run.status, 0);
}

} // namespace
} // namespace qm
