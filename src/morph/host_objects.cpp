#include "morph/host_objects.h"

#include <limits>

#include "shell/host_api.h"

namespace qm {

int VertexCount(tsxSOBJ* object) { return object ? tsxPolyhGetNbrVxs(object) : 0; }

bool InScene(tsxSOBJ* object) { return object && tsxIsGNodeInScene(object) == 1; }

void GiveAnimationScript(tsxSOBJ* object) {
  constexpr float kAfterEveryKey = std::numeric_limits<float>::max();
  for (const int kind : {kTsxFrameVertexKey, kTsxFrameNullKey}) {
    if (tsxSobjGetPrevTime(object, kind, kAfterEveryKey) >= 0.0f) return;
  }
  tsxSobjCreateScript(object);
}

} // namespace qm
