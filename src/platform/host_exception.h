// Raising an error again towards the host, after the plug-in has shown it.
//
// A C++ exception can only travel into a host built by the same compiler and
// runtime. Linux hosts are (the system's C++ runtime is shared), so there the
// original exception leaves the entry point. A Windows host may be built by any
// compiler, so there the error leaves as a structured exception that every Windows
// program can handle, and no C++ exception ever leaves the module.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace qm::platform {

// The code of the structured exception (Windows): severity "error", the customer
// bit, and "QMX". docs/host-api.md describes it and its arguments.
inline constexpr std::uint32_t kHostExceptionCode = 0xE0514D58;
// Its arguments, each the address of a NUL-terminated text kept by the module
// until the next error is raised: the report shown to the user, the error's type
// name and the error's own message.
inline constexpr int kHostExceptionArgumentCount = 3;
// The texts are cut to these sizes (bytes, with the NUL).
inline constexpr std::size_t kHostExceptionReportSize = 4096;
inline constexpr std::size_t kHostExceptionTextSize = 2048;
inline constexpr std::size_t kHostExceptionTypeSize = 128;

// Keeps the error being handled (call inside a catch block) for the raise, with its
// description. Replaces an error kept earlier.
void KeepErrorForHost(std::exception_ptr error, const std::string& typeName,
                      const std::string& message, const std::string& report);

// Raises the kept error towards the host; call outside any catch block, so that no
// C++ exception is active while the host handles it. Linux: rethrows the original
// exception. Windows: raises kHostExceptionCode and returns only when the host's
// handler lets the program continue after it.
void RaiseKeptErrorTowardsHost();

} // namespace qm::platform
