#include "api/strict.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace qm::standin {

namespace {

const void* AddressInThisLibrary() { return reinterpret_cast<const void*>(&CallerOutsideHost); }

// A library unloaded before the process ends would take its count with it: the
// first breach keeps this copy loaded until exit, where the count is acted on.
void KeepLoadedUntilExit() {
  Dl_info self{};
  if (dladdr(AddressInThisLibrary(), &self) == 0 || self.dli_fname == nullptr) return;
  dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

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

std::string CallerOutsideHost() {
  std::array<void*, 32> frames{};
  const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
  Dl_info self{};
  if (dladdr(AddressInThisLibrary(), &self) == 0) return "unknown caller";
  for (int i = 0; i < depth; ++i) {
    Dl_info where{};
    if (dladdr(frames[static_cast<std::size_t>(i)], &where) == 0) continue;
    if (where.dli_fbase == self.dli_fbase || IsSanitizerRuntime(BaseName(where.dli_fname)))
      continue;
    std::ostringstream text;
    const auto offset = reinterpret_cast<std::uintptr_t>(frames[static_cast<std::size_t>(i)]) -
                        reinterpret_cast<std::uintptr_t>(where.dli_fbase);
    text << BaseName(where.dli_fname) << "+0x" << std::hex << offset;
    if (where.dli_sname != nullptr) text << " (" << where.dli_sname << ")";
    return text.str();
  }
  return "unknown caller";
}

void StrictWatch::Report(const CallRecord& record, const std::string& caller) {
  if (failures_.empty()) KeepLoadedUntilExit();
  std::string text = record.Text() + " called from " + caller;
  std::fprintf(stderr, "strict host: %s\n", text.c_str());
  failures_.push_back(std::move(text));
}

StrictWatch::~StrictWatch() {
  if (failures_.empty()) return;
  std::fprintf(stderr, "strict host: %zu hard failure(s) of the plug-in; exit status %d\n",
               failures_.size(), kStrictExitStatus);
  std::fflush(stderr);
  std::_Exit(kStrictExitStatus);
}

} // namespace qm::standin
