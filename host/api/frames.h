// Keyframes that the plug-in has made with tsxFrameCreate and not yet inserted.
//
// The host owns them from creation. Inserting one into a script copies its data
// into the script and uses the frame up: its handle is spent, as the plug-in must
// not touch a frame once it belongs to a script. Frames never inserted live until
// the host is reset.
//
// A recording makes, fills and inserts one frame per vertex, so the pool costs
// nothing per key that outlives it: pending frames sit in a vector in creation (and
// so id) order, usually one at a time, and spent frames are remembered as runs of
// consecutive ids, one entry for a whole recording.
#pragma once

#include "api/handles.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace qm::standin {

struct Frame {
  int kind = 0;
  std::optional<tsxVec3f> data; // set by tsxFrameSetData
};

class FramePool {
public:
  void Reset();
  ObjectId Create(int kind);
  // A pending frame; null when spent or unknown.
  Frame* Find(ObjectId id);
  // True for a frame made since the last reset and inserted since.
  bool IsSpent(ObjectId id) const;
  // Uses a pending frame up.
  void Spend(ObjectId id);
  std::size_t PendingCount() const { return pending_.size(); }

private:
  struct Pending {
    ObjectId id;
    Frame frame;
  };
  std::vector<Pending> pending_;           // ascending ids
  std::map<ObjectId, ObjectId> spentRuns_; // first id -> last id, runs not touching
};

} // namespace qm::standin
