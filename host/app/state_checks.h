// The checks a scenario makes of the host's state, beside those of what a step
// printed (checks.h): a mesh's vertex, a node's location, key count, visibility,
// and that a node of a name is there. They print nothing when they hold and throw
// ECheckFailed, saying what was there, when they do not.
#pragma once

#include "api/standin_control.h"
#include "app/script.h"

namespace qm::host {

// expect-vertex, expect-location, expect-keys, expect-visible, expect-node.
void CheckHostState(const standin::Control& host, const Step& step);

} // namespace qm::host
