#include <windows.h>

#include <string>

#include "platform/library.h"
#include "platform/system_text.h"

namespace qm::platform {

LibraryHandle LoadLibraryByName(const char* bareName) {
  // A bare name: the system's usual search (a module of that name already in the
  // process first, then the program's folder, the system folders and PATH).
  return reinterpret_cast<LibraryHandle>(LoadLibraryA(bareName));
}

void ReleaseLibrary(LibraryHandle library) {
  if (library) FreeLibrary(reinterpret_cast<HMODULE>(library));
}

void* FindSymbol(LibraryHandle library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(library), name));
}

int LastErrorCode() { return static_cast<int>(GetLastError()); }

std::string SystemErrorText(int code) {
  // Allocated by the system, so that a long text is cut here rather than refused
  // for not fitting; a code without a system text gives an empty one.
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string result = length && text ? std::string(text, length) : std::string();
  if (text) LocalFree(text);
  return TidySystemText(std::move(result));
}

} // namespace qm::platform
