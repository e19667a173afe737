#include "app/host_platform.h"

#include <dlfcn.h>

namespace qm::host {

void UseBinaryStandardStreams() {}

void UseSystemFpuControlWord() {}

bool LibraryInProcess(const std::string& library) {
  // A bare name matches a library's SONAME; a path, the library opened from it.
  void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

} // namespace qm::host
