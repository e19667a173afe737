#include <windows.h>

#include <cstdio>

#include "platform/host_exception.h"

namespace qm::platform {
namespace {

// Static, so that the texts outlive the raise (the host reads them in its handler,
// after the frames of the entry point are gone) and so that nothing in the raising
// frames needs a destructor: a host handler may leave those frames without unwinding.
char keptReport[kHostExceptionReportSize];
char keptMessage[kHostExceptionTextSize];
char keptTypeName[kHostExceptionTypeSize];

void Keep(char* buffer, std::size_t size, const std::string& text) {
  std::snprintf(buffer, size, "%s", text.c_str());
}

} // namespace

void KeepErrorForHost(std::exception_ptr, const std::string& typeName, const std::string& message,
                      const std::string& report) {
  // The C++ exception itself ends here: only its texts travel on.
  Keep(keptReport, sizeof keptReport, report);
  Keep(keptMessage, sizeof keptMessage, message);
  Keep(keptTypeName, sizeof keptTypeName, typeName);
}

void RaiseKeptErrorTowardsHost() {
  const ULONG_PTR arguments[kHostExceptionArgumentCount] = {
      reinterpret_cast<ULONG_PTR>(keptReport), reinterpret_cast<ULONG_PTR>(keptTypeName),
      reinterpret_cast<ULONG_PTR>(keptMessage)};
  // Continuable: a host that continues after it gets the entry point's ordinary return.
  RaiseException(kHostExceptionCode, 0, kHostExceptionArgumentCount, arguments);
}

} // namespace qm::platform
