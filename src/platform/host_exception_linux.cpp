/*
 * On Linux the host shares the C++ runtime, so the kept error is the exception_ptr itself,
 * rethrown unchanged; its texts are ignored.
 */
#include "platform/host_exception.h"

namespace qm::platform {
namespace {

std::exception_ptr keptError;

} // namespace

void KeepErrorForHost(std::exception_ptr error, const std::string&, const std::string&,
                      const std::string&) {
  keptError = std::move(error);
}

void RaiseKeptErrorTowardsHost() {
  // Emptied before the rethrow, so the slot no longer holds this error once it has left.
  std::exception_ptr error = std::move(keptError);
  keptError = nullptr;
  std::rethrow_exception(error);
}

} // namespace qm::platform
