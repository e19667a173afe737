// The host functions that the stand-in exports but does not implement. Their
// definitions are generated from the host API name list (see export_list.h); each
// only logs the call.
#pragma once

#include "api/export.h"

#define QM_STANDIN_UNSUPPORTED_EXPORT QM_STANDIN_EXPORT

namespace qm::standin {

void RecordUnsupportedCall(const char* function);

} // namespace qm::standin
