/*
 * Guards two host queries so that an empty handle gives 0 or false without reaching the host.
 */
#include "morph/host_objects.h"

#include "shell/host_api.h"

namespace qm {

int VertexCount(tsxSOBJ* object) { return object ? tsxPolyhGetNbrVxs(object) : 0; }

bool InScene(tsxSOBJ* object) { return object && tsxIsGNodeInScene(object) == 1; }

} // namespace qm
