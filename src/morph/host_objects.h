// Questions about host objects that guard the morph engine against handles the host
// would not take: empty handles, objects no longer in the scene, short arrays.
#pragma once

#include "shell/tsx_types.h"

namespace qm {

// The object's vertex count; 0 for an empty handle, which never reaches the host.
int VertexCount(tsxSOBJ* object);

// Whether the object is still part of the scene, at any depth; false for an empty
// handle, which never reaches the host. The host answers for the object itself: an
// object inside a group, or behind a node at which a walk of the scene would stop,
// counts as much as one at the front.
bool InScene(tsxSOBJ* object);

} // namespace qm
