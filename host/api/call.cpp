/*
 * Implements Call, the guard around one host API function: the constructor lets Strike apply an
 * armed fault, the checking methods turn handles into nodes and frames and record why they could
 * not, and the destructor reports breaches to strict mode and appends the record to the log. Fail
 * keeps only the first failure, so later checks cannot replace an earlier reason. DescribeNode and
 * DescribeFrame give log texts of handles without failing any call.
 */
#include "api/call.h"

namespace qm::standin {

namespace {

const Node* KnownNode(const tsxSOBJ* handle) {
  const auto id = NodeIdOf(handle);
  // Null when the handle carries no node id or the scene has no node with it.
  return id ? TheHost().scene.Find(*id) : nullptr;
}

} // namespace

std::string DescribeNode(const tsxSOBJ* handle) {
  if (handle == nullptr) return "null";
  const Node* node = KnownNode(handle);
  if (node == nullptr) return "[invalid]";
  return node->deleted ? "[deleted " + node->name + "]" : "[" + node->name + "]";
}

std::string DescribeFrame(const tsxFRAME* handle) {
  if (handle == nullptr) return "null";
  const auto id = FrameIdOf(handle);
  // A frame already spent by insertion is still described by its id rather than as invalid.
  if (!id || (TheHost().frames.Find(*id) == nullptr && !TheHost().frames.IsSpent(*id))) {
    return "[invalid frame]";
  }
  return "[frame " + std::to_string(*id) + "]";
}

void Call::Strike() {
  FaultTable& faults = TheHost().faults;
  // Calls with no fault armed return before any lookup by function name.
  if (!faults.AnyArmed()) return;
  const char* function = function_;
  const auto fault = faults.OnCall(function);
  if (!fault) return;
  // This runs inside the constructor, and a throw from a constructor skips the destructor, so the
  // record must be appended here to reach the log.
  if (*fault == FaultAction::Raise) {
    record_.status = CallStatus::InjectedRaise;
    record_.note = "fault injected by a test";
    TheHost().log.Append(record_);
    throw HostFault(std::string("host fault injected into ") + function);
  }
  record_.status = CallStatus::InjectedFailure;
  record_.note = "fault injected by a test";
  // Other faults only mark the record; the function then sees Failing(), and minusOne_ remembers
  // whether the fault asked for -1.
  minusOne_ = *fault == FaultAction::ReturnMinusOne;
}

Call::~Call() {
  Host& host = TheHost();
  if (host.apiReleased && record_.note.empty())
    record_.note = "called after the plug-in released the API library";
  // Strict mode reports breaches, invalid handles and every call made after the API library was
  // released, whatever the call's own status.
  if (host.strict.on &&
      (breach_ || record_.status == CallStatus::InvalidHandle || host.apiReleased)) {
    // Unlogged calls keep no texts; the breach still names the function.
    if (record_.function.empty()) record_.function = function_;
    host.strict.Report(record_, CallerOutsideHost());
  }
  // The record is moved out last, after strict mode has read it.
  if (logging_) host.log.Append(std::move(record_));
}

Node* Call::MadeNode(tsxSOBJ* handle) {
  if (handle == nullptr) {
    Fail(CallStatus::InvalidHandle, "null handle");
    return nullptr;
  }
  const auto id = NodeIdOf(handle);
  Node* node = id ? TheHost().scene.Find(*id) : nullptr;
  // Handles of deleted nodes still resolve here; only LiveNode turns them away.
  if (node == nullptr) Fail(CallStatus::InvalidHandle, "unknown handle");
  return node;
}

Node* Call::OnlyGNode(Node* node) {
  // A null node passes through, so the reason already logged for it stands.
  if (node != nullptr && !node->IsGNode()) {
    Fail(CallStatus::BadArgument, "not a G-node");
    return nullptr;
  }
  return node;
}

Node* Call::KnownGNode(tsxSOBJ* handle) { return OnlyGNode(MadeNode(handle)); }

Node* Call::LiveNode(tsxSOBJ* handle) {
  Node* node = MadeNode(handle);
  if (node != nullptr && node->deleted) {
    Fail(CallStatus::InvalidHandle, "the node was deleted");
    return nullptr;
  }
  return node;
}

Node* Call::GNode(tsxSOBJ* handle) { return OnlyGNode(LiveNode(handle)); }

Node* Call::Polyhedron(tsxSOBJ* handle) {
  Node* node = LiveNode(handle);
  if (node != nullptr && node->kind != NodeKind::Polyhedron) {
    Fail(CallStatus::BadArgument, "not a polyhedron");
    return nullptr;
  }
  return node;
}

Frame* Call::LiveFrame(tsxFRAME* handle) {
  if (handle == nullptr) {
    Fail(CallStatus::InvalidHandle, "null frame");
    return nullptr;
  }
  const auto id = FrameIdOf(handle);
  Frame* frame = id ? TheHost().frames.Find(*id) : nullptr;
  if (frame != nullptr) return frame;
  // Spent frames are told apart from never-made ones so the log says why the handle stopped
  // working.
  if (id && TheHost().frames.IsSpent(*id)) {
    Fail(CallStatus::InvalidHandle, "the frame was already inserted into a script");
  } else {
    Fail(CallStatus::InvalidHandle, "unknown frame");
  }
  return nullptr;
}

void Call::Fail(CallStatus status, std::string note) {
  // E.g. an unknown handle followed by a G-node check keeps "unknown handle"; an injected failure
  // also stays, since its status is no longer Ok.
  if (record_.status != CallStatus::Ok) return;
  record_.status = status;
  record_.note = std::move(note);
}

void Call::Remark(std::string note) {
  // An injected-fault note or an earlier remark is kept.
  if (record_.note.empty()) record_.note = std::move(note);
}

} // namespace qm::standin
