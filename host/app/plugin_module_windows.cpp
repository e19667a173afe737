// The plug-in module on Windows: LoadLibrary, GetProcAddress, FreeLibrary, and the
// guard that lets the host survive a structured exception raised by the plug-in.
//
// A host built by Microsoft's compiler would wrap each call in __try/__except. GCC
// has no such keywords, so the guard is built from what the system offers every
// program: the guarded call first records where to resume; a vectored exception
// handler sees the exception first and, for the plug-in's documented code, copies
// the texts it carries and lets the thread continue at the recorded point, leaving
// the plug-in's abandoned frames behind as an __except block would. Any other
// exception (among them the plug-in's own C++ exceptions, which it catches itself)
// is left to the system.
//
// x64: the record is the whole processor state (RtlCaptureContext), restored as the
// handler's answer, so that every register the callers rely on comes back, xmm6 to
// xmm15 among them. x86, where callers rely on no vector register: the record is a
// __builtin_setjmp buffer, and the thread continues in a function that jumps back
// to it (Windows' own x86 RtlCaptureContext does not record a stack pointer that
// can be resumed).
#include "app/plugin_module.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/host_exception.h"

namespace qm::host {

namespace {

struct RaiseGuard {
#if defined(_WIN64)
  alignas(16) CONTEXT resume = {};
#else
  void* resume[5] = {};
#endif
  volatile bool active = false;
  volatile bool raised = false;
  DWORD code = 0;
  char type[platform::kHostExceptionTypeSize] = {};
  char message[platform::kHostExceptionTextSize] = {};
  bool carriesTexts = false;
};

// The host calls its plug-in from one thread only.
RaiseGuard guard;

void CopyText(char* to, std::size_t size, ULONG_PTR from) {
  std::snprintf(to, size, "%s", from ? reinterpret_cast<const char*>(from) : "");
}

#if !defined(_WIN64)
[[noreturn]] void ResumeAfterRaise() { __builtin_longjmp(guard.resume, 1); }
#endif

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (!guard.active || record.ExceptionCode != platform::kHostExceptionCode) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  guard.active = false;
  guard.raised = true;
  guard.code = record.ExceptionCode;
  guard.carriesTexts = record.NumberParameters >= platform::kHostExceptionArgumentCount;
  if (guard.carriesTexts) {
    CopyText(guard.type, sizeof guard.type, record.ExceptionInformation[1]);
    CopyText(guard.message, sizeof guard.message, record.ExceptionInformation[2]);
  }
#if defined(_WIN64)
  *exception->ContextRecord = guard.resume;
#else
  // Continue in ResumeAfterRaise as if it had been called, well below the raising
  // frames.
  CONTEXT& context = *exception->ContextRecord;
  context.Esp = ((context.Esp - 1024) & ~static_cast<DWORD>(15)) - 4;
  context.Eip = reinterpret_cast<DWORD>(&ResumeAfterRaise);
#endif
  return EXCEPTION_CONTINUE_EXECUTION;
}

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Runs `call` with the guard armed; a structured exception of the plug-in's code
// becomes EPluginRaised. noinline: the recorded state must be this function's own
// frame, which stays alive for the whole call. After the recording, only the
// volatile flags tell the first return from the second.
template <typename Call> __attribute__((noinline)) void Guarded(Call call) {
  PVOID handler = AddVectoredExceptionHandler(1, OnException);
  guard.raised = false;
#if defined(_WIN64)
  RtlCaptureContext(&guard.resume);
  if (!guard.raised) {
#else
  if (__builtin_setjmp(guard.resume) == 0) {
#endif
    guard.active = true;
    call();
    guard.active = false;
  }
  RemoveVectoredExceptionHandler(handler);
  DispatchPendingMessages();
  if (!guard.raised) return;
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(guard.code));
  std::string text = std::string("structured exception ") + code;
  if (guard.carriesTexts) text += std::string(": ") + guard.type + " : " + guard.message;
  throw EPluginRaised(text);
}

std::string SystemText(DWORD code) {
  char* text = nullptr;
  FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string result = text ? text : "";
  if (text) LocalFree(text);
  while (!result.empty() && (result.back() == '\n' || result.back() == '\r'))
    result.pop_back();
  return "error " + std::to_string(code) + (result.empty() ? "" : ": " + result);
}

template <typename Entry> Entry FindEntry(void* library, const char* name) {
  FARPROC address = GetProcAddress(static_cast<HMODULE>(library), name);
  if (address == nullptr) {
    throw EModuleError(std::string("the module has no entry point ") + name);
  }
  return reinterpret_cast<Entry>(reinterpret_cast<void*>(address));
}

} // namespace

PluginModule::PluginModule(const std::string& path) {
  library_ = LoadLibraryA(path.c_str());
  if (library_ == nullptr)
    throw EModuleError("cannot load " + path + ": " + SystemText(GetLastError()));
  try {
    getData_ = FindEntry<GetDataEntry>(library_, "tsxGetData");
    leftClick_ = FindEntry<LeftClickEntry>(library_, "tsxOnLeftClick");
    rightClick_ = FindEntry<VoidEntry>(library_, "tsxOnRightClick");
    deactivate_ = FindEntry<VoidEntry>(library_, "tsxDeactivate");
    automation_ = reinterpret_cast<AutomationEntry>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library_), "qmAutomation")));
  } catch (const EModuleError&) {
    FreeLibrary(static_cast<HMODULE>(library_));
    throw;
  }
}

PluginModule::~PluginModule() { FreeLibrary(static_cast<HMODULE>(library_)); }

int PluginModule::GetData(void* block, int hostParam) {
  int result = 0;
  Guarded([&] { result = getData_(block, hostParam); });
  return result;
}

int PluginModule::LeftClick() {
  int result = 0;
  Guarded([&] { result = leftClick_(); });
  return result;
}

void PluginModule::RightClick() {
  Guarded([&] { rightClick_(); });
}

void PluginModule::Deactivate() {
  Guarded([&] { deactivate_(); });
}

int PluginModule::Automation(const std::string& command, std::string& reply) {
  // Large enough for a dump of the biggest window.
  std::vector<char> buffer(1 << 18);
  int result = 0;
  Guarded([&] {
    result = automation_(command.c_str(), buffer.data(), static_cast<int>(buffer.size()));
  });
  reply = buffer.data();
  return result;
}

} // namespace qm::host
