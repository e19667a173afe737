// One host API call in progress: it is logged when it ends, it is where injected
// faults strike, and it turns handles into host objects, recording why when it
// cannot.
//
//   Call call("tsxGNodeGetNext", [&] { return Arguments{DescribeNode(node)}; });
//                                                          // may throw HostFault
//   if (call.Failing()) return nullptr;                    // injected failure
//   Node* n = call.GNode(node);
//   if (n == nullptr) return nullptr;                      // logged as invalid
#pragma once

#include "api/host.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qm::standin {

// Argument texts of handles for the log: [name], [deleted name], [invalid], null.
std::string DescribeNode(const tsxSOBJ* handle);
std::string DescribeFrame(const tsxFRAME* handle);

using Arguments = std::vector<std::string>;

class Call {
public:
  // Logs and throws HostFault when a Raise fault strikes. `describe` gives the
  // argument texts; it runs only while the call log is on.
  template <class Describe>
  Call(const char* function, Describe&& describe)
      : function_(function), logging_(TheHost().log.Enabled()) {
    if (logging_) {
      record_.function = function;
      record_.arguments = FormatList(describe());
    }
    Strike();
  }
  ~Call();
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  // An injected failure struck: the function must answer zero or null and change
  // nothing.
  bool Failing() const { return record_.status == CallStatus::InjectedFailure; }

  // The live node behind `handle`; null, with the call logged as an invalid
  // handle, for null, unknown and deleted handles.
  Node* LiveNode(tsxSOBJ* handle);
  // A G-node that the host made, deleted or not; null, logged as an invalid handle
  // for null and unknown handles and as a bad argument for other nodes.
  Node* KnownGNode(tsxSOBJ* handle);
  // The same, and null (a bad argument) unless it is a G-node / a polyhedron.
  Node* GNode(tsxSOBJ* handle);
  Node* Polyhedron(tsxSOBJ* handle);
  // A frame made by tsxFrameCreate and not yet inserted.
  Frame* LiveFrame(tsxFRAME* handle);

  // The call did not go through; the first reason given is kept.
  void Fail(CallStatus status, std::string note);
  // A remark on a call that went through but changed nothing.
  void Remark(std::string note);
  // The result text, or a function that gives it (run only while logging).
  template <class Text> void Result(Text&& text) {
    if (!logging_) return;
    if constexpr (std::is_invocable_v<Text>) {
      record_.result = text();
    } else {
      record_.result = std::forward<Text>(text);
    }
  }
  bool Ok() const { return record_.status == CallStatus::Ok; }

private:
  void Strike(); // an armed fault, if any
  // The node behind a handle that the host made, deleted or not; null, logged as an
  // invalid handle, for null and unknown handles.
  Node* MadeNode(tsxSOBJ* handle);
  // `node` unless it is no G-node (then null, logged as a bad argument).
  Node* OnlyGNode(Node* node);

  const char* function_;
  bool logging_;
  CallRecord record_;
};

} // namespace qm::standin
