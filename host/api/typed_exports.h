// How the stand-in defines the host functions that the plug-in uses.
//
// Each definition is written out by hand with QM_STANDIN_EXPORT and followed by
// QM_STANDIN_CHECK_SIGNATURE(name), which fails the build unless the function has
// exactly the type that shell/host_functions.h declares for it.
#pragma once

#include "api/export.h"
#include "shell/tsx_types.h"

#include <type_traits>

namespace qm::standin::signature {
#define QM_HOST_FN(name, result, params) using name = result(TSXAPI*) params;
#include "shell/host_functions.h"
#undef QM_HOST_FN
} // namespace qm::standin::signature

#define QM_STANDIN_CHECK_SIGNATURE(name)                                                           \
  static_assert(std::is_same_v<decltype(&::name), ::qm::standin::signature::name>,                 \
                #name " must have the type that shell/host_functions.h declares")
