/*
 * Logs a call to an unimplemented host function as NotSupported, and records nothing while the log
 * is disabled.
 */
#include "api/unsupported.h"

#include "api/host.h"

namespace qm::standin {

void RecordUnsupportedCall(const char* function) {
  if (!TheHost().log.Enabled()) return;
  CallRecord record;
  record.function = function;
  record.status = CallStatus::NotSupported;
  record.note = "the stand-in host does not implement it";
  TheHost().log.Append(std::move(record));
}

} // namespace qm::standin
