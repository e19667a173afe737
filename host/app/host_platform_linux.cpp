#include "app/host_platform.h"

#include <dlfcn.h>

namespace qm::host {

void UseBinaryStandardStreams() {}

void UseSystemFpuControlWord() {}

bool LibraryInProcess(const std::string& fileName) {
  // By file name the loader matches a library's SONAME or the name it was opened
  // by; a path opens it by path.
  void* library = dlopen(fileName.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}

MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

} // namespace qm::host
