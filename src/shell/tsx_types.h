// The C types of the host API, and its calling convention. The functions that the
// plug-in calls are declared, each with its contract, in shell/host_functions.h.
//
// These declarations are our own, written from what the plug-in needs of the host;
// they are a published contract (docs/host-api.md) for every host that loads the
// module. All functions use the C calling convention (cdecl on 32-bit Windows).
// Handles are opaque pointers owned by the host; the plug-in never frees them.
#pragma once

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define TSXAPI __cdecl
#else
#define TSXAPI
#endif

extern "C" {

// Any scene object: a node, polyhedron, group or channel null. One opaque type, so
// that a handle can be passed wherever the host accepts an object.
typedef struct tsxSOBJ_ tsxSOBJ;
typedef tsxSOBJ tsxGNODE;      // geometric node: has a name, location and script
typedef tsxSOBJ tsxMNODE;      // node that can be shown or hidden
typedef tsxSOBJ tsxPOLYHEDRON; // mesh with its own vertex array
typedef tsxSOBJ tsxGROUP;      // group of child nodes

typedef struct tsxFRAME_ tsxFRAME; // a keyframe, owned by the host once inserted

typedef struct tsxVec3f {
  float x, y, z;
} tsxVec3f;

typedef unsigned char tsxBOOL8; // 8-bit truth value: 1 is true
typedef void* tsxHWND;          // a native window handle (HWND on Windows)

typedef void(TSXAPI* tsxProc)(void); // generic type of the functions we never call

} // extern "C"

// Keyframe kinds that the plug-in passes to the host.
inline constexpr int kTsxFrameNullKey = 3;    // a channel null's location
inline constexpr int kTsxFrameVertexKey = 23; // one vertex of a mesh, 12 bytes
// Object type code of polyhedra (the channel nulls' cubes), in the low byte.
inline constexpr int kTsxTypePolyhedron = 201;
