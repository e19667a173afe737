// What the fuzz targets check beyond the sanitizers, and the stand-in host they
// check it in: a failed check ends the program through abort(), so that libFuzzer
// keeps the input and a replay of it fails.
#pragma once

#include <string>

#include "api/standin_control.h"

namespace qm::fuzz {

// The stand-in host that the fuzz program links.
standin::Control& Host();

// Ends the program when the plug-in handed the host a bad handle or keyed an object
// without a script: the host's strict failures are printed with `where`.
void CheckStrictHost(const char* where);

// Ends the program with `what`, printed on standard output (a fuzz run closes
// standard error to quieten the plug-in's message lines).
[[noreturn]] void Fail(const std::string& what);

} // namespace qm::fuzz
