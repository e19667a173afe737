/*
 * Fault injection for the typed host functions. Arm stores a fault under a function name after
 * checking that the function is implemented. OnCall, asked on each call of that function, lets the
 * first skipCalls calls pass and then returns the action, disarming it unless everyCall is set.
 */
#include "api/faults.h"

namespace qm::standin {

bool IsTypedHostFunction(std::string_view name) {
  // Built from the same header as TypedHostApiNames, so faults can be armed only on implemented
  // functions.
  static constexpr std::string_view kNames[] = {
#define QM_HOST_FN(function, result, params) #function,
#include "shell/host_functions.h"
#undef QM_HOST_FN
  };
  for (std::string_view typed : kNames) {
    if (typed == name) return true;
  }
  return false;
}

void FaultTable::Arm(const std::string& function, FaultSpec fault) {
  if (!IsTypedHostFunction(function)) {
    throw EStandinError("no fault can be injected into " + function +
                        ": the stand-in host does not implement it");
  }
  if (fault.skipCalls < 0) throw EStandinError("a fault cannot skip a negative number of calls");
  // Re-arming a function replaces its earlier fault and restarts its call count at 0.
  armed_[function] = Armed{fault, 0};
}

void FaultTable::Clear() {
  armed_.clear();
  longNameFault = false;
}

std::optional<FaultAction> FaultTable::OnCall(std::string_view function) {
  const auto found = armed_.find(function);
  if (found == armed_.end()) return std::nullopt;
  Armed& armed = found->second;
  // The post-increment counts this call. With skipCalls 2, calls one and two pass and the third
  // gets the action.
  if (armed.callsSeen++ < armed.fault.skipCalls) return std::nullopt;
  const FaultAction action = armed.fault.action;
  if (!armed.fault.everyCall) armed_.erase(found);
  return action;
}

} // namespace qm::standin
