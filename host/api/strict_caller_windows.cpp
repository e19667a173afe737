// Naming the plug-in code that made a bad call, through the system's module list.
#include "api/strict.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <sstream>

namespace qm::standin {

namespace {

// Returns the module containing `address`, or null when there is none; FROM_ADDRESS makes the call
// treat the pointer as an address inside a module rather than as a name.
HMODULE ModuleAt(const void* address, DWORD extraFlags = 0) {
  HMODULE module = nullptr;
  const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | extraFlags;
  if (!GetModuleHandleExA(flags, static_cast<LPCSTR>(address), &module)) return nullptr;
  return module;
}

// UNCHANGED_REFCOUNT means the lookup adds no reference that would later need freeing.
HMODULE ThisLibrary() {
  return ModuleAt(reinterpret_cast<const void*>(&CallerOutsideHost),
                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
}

// GetModuleFileNameA returns the copied length (0 on failure, which gives an empty name); the name
// kept is what follows the last backslash or slash.
std::string ModuleName(HMODULE module) {
  std::array<char, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameA(module, path.data(), DWORD(path.size()));
  const std::string text(path.data(), length);
  const auto slash = text.find_last_of("\\/");
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

} // namespace

void KeepHostLibraryLoaded() {
  // GET_MODULE_HANDLE_EX_FLAG_PIN keeps the module loaded until the process ends, whatever
  // FreeLibrary calls come later.
  ModuleAt(reinterpret_cast<const void*>(&CallerOutsideHost), GET_MODULE_HANDLE_EX_FLAG_PIN);
}

std::string CallerOutsideHost() {
  std::array<void*, 32> frames{};
  // Unlike the Linux version, no sanitizer frames are skipped and no symbol name is added.
  const USHORT depth = CaptureStackBackTrace(0, DWORD(frames.size()), frames.data(), nullptr);
  const HMODULE self = ThisLibrary();
  if (self == nullptr) return "unknown caller";
  for (USHORT i = 0; i < depth; ++i) {
    const HMODULE where = ModuleAt(frames[i], GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
    if (where == nullptr || where == self) continue;
    std::ostringstream text;
    const auto offset =
        reinterpret_cast<std::uintptr_t>(frames[i]) - reinterpret_cast<std::uintptr_t>(where);
    text << ModuleName(where) << "+0x" << std::hex << offset;
    return text.str();
  }
  return "unknown caller";
}

} // namespace qm::standin
