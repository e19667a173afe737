/*
 * Keeps the one host record and turns module notifications into calls of its handler slots,
 * showing any error to the user. Code 99 creates the record, codes 1 to 3 run the matching slot,
 * and code 0 runs the detach slot, releases the host API, deletes the record and releases the
 * widget module state, in that order. The error helpers rethrow the exception being handled to
 * describe it, so they must be called inside a catch block.
 */
#include "shell/plugin_host.h"

#include <exception>

#include "platform/exception.h"
#include "platform/fpu.h"
#include "platform/host_exception.h"
#include "shell/host_api.h"
#include "shell/messages.h"
#include "shell/tool_forms.h"
#include "widgets/dialogs.h"
#include "widgets/module_state.h"

namespace qm {

TtSXPluginHost* PluginHost = nullptr;

TtSXPluginHost::~TtSXPluginHost() { DestroyRecordedForms(FormList); }

void MaskFPUExceptions() { platform::LoadFpuControlWord(platform::kMaskedExtendedControlWord); }

namespace {

// Rethrows the exception in flight to classify it: a std::exception gives its own description,
// anything else the unknown-error one. Called outside a catch block, the bare throw ends the
// program.
ErrorDescription DescribeCurrentError() {
  try {
    throw;
  } catch (const std::exception& error) {
    return DescribeError(error);
  } catch (...) {
    return DescribeUnknownError();
  }
}

// Empty when there is no record, so a report can still be built before creation or after detach.
std::string CurrentPluginName() { return PluginHost ? PluginHost->PluginName : std::string(); }

void RunSlot(PlainHandler handler) {
  if (handler) handler();
}

// If the detach slot throws, none of the steps below run, so the record and the host API stay as
// they were.
void ProcessDetach() {
  RunSlot(PluginHost->OnProcessDetach);
  // The API library goes first, so no window torn down below can reach the host.
  ReleaseHostApi();
  delete PluginHost;
  PluginHost = nullptr;
  // Last: the windows are gone, and the module may be unmapped next.
  widgets::ReleaseModuleState();
}

} // namespace

void ShowEntryPointError() {
  const ErrorDescription error = DescribeCurrentError();
  widgets::ShowMessage(EntryPointErrorMessage(CurrentPluginName(), error.typeName, error.message));
}

void ShowEntryPointErrorForHost() {
  const ErrorDescription error = DescribeCurrentError();
  const std::string report =
      EntryPointErrorMessage(CurrentPluginName(), error.typeName, error.message);
  widgets::ShowMessage(report);
  platform::KeepErrorForHost(std::current_exception(), error.typeName, error.message, report);
}

void PluginModuleNotify(std::int32_t code) {
  if (code == kNotifyCreateHost) {
    PluginHost = new TtSXPluginHost;
    return;
  }
  // Other codes are ignored, as is every notification before the record exists or after detach has
  // cleared it.
  if (code < kNotifyProcessDetach || code > kNotifyThreadDetach || !PluginHost) return;
  try {
    switch (code) {
    case kNotifyProcessAttach: RunSlot(PluginHost->OnProcessAttach); break;
    case kNotifyThreadAttach: RunSlot(PluginHost->OnThreadAttach); break;
    case kNotifyThreadDetach: RunSlot(PluginHost->OnThreadDetach); break;
    case kNotifyProcessDetach: ProcessDetach(); break;
    }
  } catch (...) {
    const ErrorDescription error = DescribeCurrentError();
    widgets::ShowMessage(
        NotificationErrorMessage(code, CurrentPluginName(), error.typeName, error.message));
    // The error is raised again after it is shown, so the caller still sees the failure.
    throw;
  }
}

} // namespace qm
