/*
 * Runs the load cycles. RunCycle loads the module in a scope of its own, calls tsxGetData on a
 * fresh registration block and describes that block, then checks once the scope has closed whether
 * the module and tsxapi.dll are still in the process. RunLoadCycles keeps the first cycle as the
 * yardstick and counts the cycles that answer like it and the cycles that leave both libraries
 * gone. It prints the first cycle in full, and later cycles only when something stayed loaded.
 */
#include "app/load_cycles.h"

#include "app/host_platform.h"
#include "app/plugin_module.h"
#include "app/registration_block.h"
#include "app/session.h"

#include <exception>
#include <filesystem>
#include <vector>

namespace qm::host {

namespace {

// One cycle's outcome: the tsxGetData result, the block's described lines, and whether each
// library had left the process once the module was gone.
struct Cycle {
  int result = 0;
  std::vector<std::string> block;
  bool moduleLeft = false;
  bool apiLeft = false;
};

Cycle RunCycle(const std::string& modulePath) {
  Cycle cycle;
  {
    // The inner scope destroys the module before the two checks below, so they see the process as
    // it is after the unload.
    PluginModule module(modulePath);
    RegistrationBlock block = NewRegistrationBlock();
    cycle.result = module.GetData(block.data(), kHostParam);
    cycle.block = DescribeBlock(block);
  }
  cycle.moduleLeft = !LibraryInProcess(modulePath);
  cycle.apiLeft = !LibraryInProcess("tsxapi.dll");
  return cycle;
}

const char* YesNo(bool yes) { return yes ? "yes" : "no"; }

} // namespace

bool RunLoadCycles(const std::string& modulePath, int cycles, std::ostream& out) {
  const std::string moduleName = std::filesystem::path(modulePath).filename().string();
  Cycle first;
  int alike = 0;
  int leftEveryTime = 0;
  for (int i = 1; i <= cycles; ++i) {
    out.flush(); // before the plug-in writes its messages
    Cycle cycle;
    try {
      cycle = RunCycle(modulePath);
    } catch (const EModuleError&) {
      // A module that cannot be loaded is passed to the caller instead of ending as a failed
      // cycle; only errors raised by the plug-in are reported here.
      throw;
    } catch (const std::exception& error) {
      out << "cycle " << i << ": the plug-in raised: " << error.what() << "\n";
      return false;
    }
    if (i == 1) {
      first = cycle;
      out << "cycle 1: tsxGetData: result " << cycle.result << "\n";
      for (const std::string& line : cycle.block)
        out << line << "\n";
    }
    if (cycle.result == first.result && cycle.block == first.block) ++alike;
    if (cycle.moduleLeft && cycle.apiLeft) ++leftEveryTime;
    // Later cycles print a line only when a library stayed loaded, so a clean run of 1000 cycles
    // prints a single unload line.
    if (i == 1 || !cycle.moduleLeft || !cycle.apiLeft) {
      out << "cycle " << i << ": after unloading, " << moduleName
          << " gone: " << YesNo(cycle.moduleLeft) << ", tsxapi.dll gone: " << YesNo(cycle.apiLeft)
          << "\n";
    }
  }
  out << "cycles: " << cycles << ", answered as the first: " << alike
      << ", left nothing behind: " << leftEveryTime << "\n";
  // For example, 3 cycles in which cycle 2 leaves tsxapi.dll loaded give leftEveryTime 2, so the
  // answer is false even when all answered alike.
  return alike == cycles && leftEveryTime == cycles;
}

} // namespace qm::host
