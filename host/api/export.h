// How the stand-in host library's functions leave it. Linux: default visibility
// (the version script then picks the names). Windows: the generated
// module-definition file picks them, so no attribute is needed.
#pragma once

#if defined(_WIN32)
#define QM_STANDIN_EXPORT extern "C"
#else
#define QM_STANDIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif
