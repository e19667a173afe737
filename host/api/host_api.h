// Direct declarations of the host functions that the stand-in implements, for
// programs linked against tsxapi.dll: its tests, and qmhost. (The plug-in never
// links the host library: it binds these names at run time.)
#pragma once

#include "shell/tsx_types.h"

extern "C" {
#define QM_HOST_FN(name, result, params) result TSXAPI name params;
#include "shell/host_functions.h"
#undef QM_HOST_FN
}
