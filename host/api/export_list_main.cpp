// Build-time generator of the stand-in host's export set.
//
//   qm_standin_exports version-script OUTPUT [OMITTED_NAME...]   (Linux)
//   qm_standin_exports module-definition OUTPUT [OMITTED_NAME...] (Windows)
//   qm_standin_exports stubs OUTPUT
#include "api/export_list.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// Exits with 2 for too few arguments or an unknown mode, 1 for a failed write or any thrown
// exception such as EStandinError, and 0 on success.
int main(int argc, char** argv) {
  try {
    if (argc < 3) {
      std::cerr << "usage: " << argv[0] << " version-script OUTPUT [OMITTED_NAME...]\n"
                << "       " << argv[0] << " module-definition OUTPUT [OMITTED_NAME...]\n"
                << "       " << argv[0] << " stubs OUTPUT\n";
      return 2;
    }
    const std::string mode = argv[1];
    std::string text;
    if (mode == "version-script") {
      // Arguments after OUTPUT are the omitted names. With argc 3 the range is empty, so every
      // host API name is exported.
      text = qm::standin::VersionScript(std::vector<std::string>(argv + 3, argv + argc));
    } else if (mode == "module-definition") {
      text = qm::standin::ModuleDefinition(std::vector<std::string>(argv + 3, argv + argc));
    } else if (mode == "stubs" && argc == 3) {
      text = qm::standin::UnsupportedStubsSource();
    } else {
      std::cerr << argv[0] << ": unknown request " << mode << "\n";
      return 2;
    }
    // Binary mode keeps the generated line endings unchanged on Windows. Closing before the stream
    // check makes a failed final flush count as a write error.
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
      std::cerr << argv[0] << ": cannot write " << argv[2] << "\n";
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return 1;
  }
}
