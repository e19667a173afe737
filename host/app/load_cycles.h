// Load cycles: a plug-in module loaded, registered and unloaded again and again in
// one process, as a host that starts and stops it; the program qmload runs them.
#pragma once

#include <ostream>
#include <string>

namespace qm::host {

// Runs `cycles` cycles of: load `modulePath`, tsxGetData on a fresh block, unload.
// Prints the first cycle's result and block, then whether every later cycle
// answered the same and whether the module and tsxapi.dll had left the process
// after each unload. Answers true when every cycle loaded, answered alike and
// left nothing behind. An EModuleError (the module cannot be loaded) passes
// through; a structured exception or C++ error the plug-in raises is reported and
// ends the cycles.
bool RunLoadCycles(const std::string& modulePath, int cycles, std::ostream& out);

} // namespace qm::host
