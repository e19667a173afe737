// Naming the plug-in code that made a bad call, through the dynamic loader.
#include "api/strict.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdint>
#include <sstream>

namespace qm::standin {

namespace {

// Any function defined in this library serves here, since dladdr maps its address to this
// library's file name and load base.
const void* AddressInThisLibrary() { return reinterpret_cast<const void*>(&CallerOutsideHost); }

// Returns the part after the last '/', the whole text when there is no slash, and "?" for a null
// path.
std::string BaseName(const char* path) {
  const std::string text = path == nullptr ? "?" : path;
  const auto slash = text.rfind('/');
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

// The sanitizers' runtimes put their own frames (interceptors) between the host and
// its caller; they are nobody's caller.
bool IsSanitizerRuntime(const std::string& module) {
  return module.starts_with("libasan") || module.starts_with("libubsan") ||
         module.starts_with("liblsan");
}

} // namespace

void KeepHostLibraryLoaded() {
  Dl_info self{};
  // When the loader cannot name this library, nothing is pinned.
  if (dladdr(AddressInThisLibrary(), &self) == 0 || self.dli_fname == nullptr) return;
  // RTLD_NOLOAD only looks up the library already loaded, and RTLD_NODELETE marks it never to be
  // unloaded, so a later dlclose by the host leaves it mapped.
  dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

std::string CallerOutsideHost() {
  std::array<void*, 32> frames{};
  // At most 32 frames are read, so a caller deeper than that gives "unknown caller".
  const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
  Dl_info self{};
  if (dladdr(AddressInThisLibrary(), &self) == 0) return "unknown caller";
  for (int i = 0; i < depth; ++i) {
    Dl_info where{};
    if (dladdr(frames[static_cast<std::size_t>(i)], &where) == 0) continue;
    // Frames in this library are recognised by sharing its load base, not by its name.
    if (where.dli_fbase == self.dli_fbase || IsSanitizerRuntime(BaseName(where.dli_fname)))
      continue;
    std::ostringstream text;
    // The offset is taken from the module's load base so that it does not depend on where the
    // loader put the module; a frame 0x1234 bytes past the base prints as "name+0x1234".
    const auto offset = reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(i)]) -
                        reinterpret_cast<std::uintptr_t>(where.dli_fbase);
    text << BaseName(where.dli_fname) << "+0x" << std::hex << offset;
    if (where.dli_sname != nullptr) text << " (" << where.dli_sname << ")";
    return text.str();
  }
  return "unknown caller";
}

} // namespace qm::standin
