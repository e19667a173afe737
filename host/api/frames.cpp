#include "api/frames.h"

#include <algorithm>
#include <iterator>

namespace qm::standin {

void FramePool::Reset() {
  pending_.clear();
  spentRuns_.clear();
}

ObjectId FramePool::Create(int kind) {
  const ObjectId id = NewObjectId(); // larger than every id before it
  pending_.push_back({id, Frame{kind, std::nullopt}});
  return id;
}

Frame* FramePool::Find(ObjectId id) {
  const auto found =
      std::lower_bound(pending_.begin(), pending_.end(), id,
                       [](const Pending& p, ObjectId wanted) { return p.id < wanted; });
  return found != pending_.end() && found->id == id ? &found->frame : nullptr;
}

bool FramePool::IsSpent(ObjectId id) const {
  const auto after = spentRuns_.upper_bound(id);
  return after != spentRuns_.begin() && std::prev(after)->second >= id;
}

void FramePool::Spend(ObjectId id) {
  const auto found =
      std::lower_bound(pending_.begin(), pending_.end(), id,
                       [](const Pending& p, ObjectId wanted) { return p.id < wanted; });
  if (found == pending_.end() || found->id != id) return;
  pending_.erase(found);

  // Join the run that ends just before and the one that starts just after. A recording
  // spends its frames in order, so the run before grows in place: no allocation.
  const auto next = spentRuns_.upper_bound(id);
  const bool joinsNext = next != spentRuns_.end() && next->first == id + 1;
  if (next != spentRuns_.begin()) {
    const auto before = std::prev(next);
    if (before->second + 1 == id) {
      before->second = joinsNext ? next->second : id;
      if (joinsNext) spentRuns_.erase(next);
      return;
    }
  }
  ObjectId last = id;
  if (joinsNext) {
    last = next->second;
    spentRuns_.erase(next);
  }
  spentRuns_.emplace(id, last);
}

} // namespace qm::standin
