// How the module's own functions leave it. Windows: through the module-definition
// file (names, ordinals, the module name), with the C calling convention that every
// tSX entry point uses, so that a host built by any compiler can call them. Linux:
// default visibility, while everything else of the module stays hidden.
#pragma once

#if defined(_WIN32)
#if defined(__i386__)
#define QM_EXPORT extern "C" __attribute__((__cdecl__))
#else
#define QM_EXPORT extern "C"
#endif
#else
#define QM_EXPORT extern "C" __attribute__((visibility("default")))
#endif
