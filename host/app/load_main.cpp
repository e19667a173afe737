// qmload: loads a plug-in module, registers it and unloads it, again and again in
// one process, as a host that starts and stops it:
//
//   qmload MODULE [CYCLES]      (CYCLES: 1 to 10000, default 1)
//
// Unlike qmhost it does not link tsxapi.dll: the plug-in finds that library on its
// own (Windows: beside qmload.exe; Linux: on the library path) or, when there is
// none, reports that it cannot. Exit status: 0 when every cycle registered the
// plug-in alike and left neither the module nor tsxapi.dll in the process, 1
// otherwise, 2 for a bad command line.
#include "app/host_platform.h"
#include "app/load_cycles.h"
#include "app/plugin_module.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  using namespace qm::host;
  UseBinaryStandardStreams();
  UseSystemFpuControlWord();
  int cycles = 1;
  if (argc == 3) {
    try {
      std::size_t used = 0;
      cycles = std::stoi(argv[2], &used);
      if (used != std::string(argv[2]).size()) cycles = 0;
    } catch (const std::exception&) {
      cycles = 0;
    }
  }
  if (argc < 2 || argc > 3 || cycles < 1 || cycles > 10000) {
    std::cerr << "usage: qmload MODULE [CYCLES]   (CYCLES: 1 to 10000)\n";
    return 2;
  }
  try {
    const bool ok = RunLoadCycles(argv[1], cycles, std::cout);
    std::cout.flush();
    return ok ? 0 : 1;
  } catch (const EModuleError& error) {
    std::cout << "qmload: " << error.what() << std::endl;
    return 1;
  }
}
