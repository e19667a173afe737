// The native Windows backend of the widget model: one top-level window per form and
// one native control per control that has a window of its own, kept in step with
// the model, with the user's input fed back through the user input entry points.
#pragma once

#include <memory>

#include "widgets/backend.h"
#include "widgets/dialogs.h"

namespace qm::widgets::win32 {

std::unique_ptr<Backend> MakeBackend();
// Message boxes and input boxes as modal native windows owned by the asking form.
std::unique_ptr<DialogBackend> MakeDialogBackend();

// Installs both. Cheap enough for the module's start-up under the loader lock: no
// window class is registered and no window made before the first form.
void InstallNativeWindows();

} // namespace qm::widgets::win32
