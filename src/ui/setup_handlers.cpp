// The control panel's handlers for set-ups and scene objects: New Morph, loading,
// the lookup by name, and hiding or locking the captured objects.
#include <string>

#include "scene/object_lookup.h"
#include "scene/setup_loading.h"
#include "scene/target_visibility.h"
#include "shell/tool_forms.h"
#include "ui/control_panel.h"
#include "ui/panel_port.h"
#include "ui/setup_chooser.h"
#include "widgets/dialogs.h"

namespace qm {

void TForm1::NewMorphingInfo1Click() { ui::RunOn(*this, scene::NewMorph); }

void TForm1::Load2Click() {
  Hide1->Click();
  ShowToolForm(Form2);
}

void TForm1::searchobj(int channel, const std::string& name) {
  ui::PanelPort port(*this);
  if (const morph::Refusal refusal = scene::FindAndCapture(port, channel, name))
    widgets::ShowMessage(*refusal);
}

void TForm1::Load() {
  for (const std::string& message : ui::RunOn(*this, scene::LoadSetUp))
    widgets::ShowMessage(message);
}

void TForm1::HideTargets1Click() {
  const bool hide = !HideTargets1->Checked();
  scene::SetTargetsHidden(ui::PanelPort(*this), hide);
  HideTargets1->SetChecked(hide);
}

void TForm1::LockTargets1Click() {
  LockTargets1->SetChecked(!LockTargets1->Checked());
  LockTargets1->Checked() ? disablebuttons() : enablebuttons();
}

} // namespace qm
