// The control panel's handlers for the morph engine: capture, the sliders and their
// share labels, the blend and its options, the animated object.
#include <cmath>
#include <cstddef>
#include <string>

#include "animation/channel_nulls.h"
#include "morph/animated_object.h"
#include "morph/blend_run.h"
#include "morph/delta_tolerance.h"
#include "morph/shares.h"
#include "ui/control_panel.h"
#include "ui/panel_port.h"
#include "widgets/dialogs.h"
#include "widgets/int_conversion.h"

namespace qm {
namespace {

void ShowRefusal(const morph::Refusal& refusal) {
  if (refusal) widgets::ShowMessage(*refusal);
}

} // namespace

void TForm1::btnseloriginalClick() {
  ui::PanelPort port(*this);
  ShowRefusal(animation::CaptureIntoChannel(port, 0).refusal);
}

void TForm1::btnselClick(int target) {
  ui::PanelPort port(*this);
  ShowRefusal(animation::CaptureIntoChannel(port, target).refusal);
}

void TForm1::percentage() {
  morph::SliderValues values{};
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = bar[k]->Position();
  const morph::Shares shares = morph::SharesOf(values);
  for (std::size_t k = 0; k < shares.size(); ++k)
    val[k]->SetCaption(std::to_string(shares[k]));
}

void TForm1::barChange(int) {
  percentage();
  // Update2 is enabled from the start and nothing disables it, so its press is the
  // blend itself.
  if (AutoUpdate1->Checked() && !readingback) Update2Click();
}

void TForm1::Update2Click() { ui::RunOn(*this, morph::RunBlend); }

void TForm1::AutoUpdate1Click() { AutoUpdate1->SetChecked(!AutoUpdate1->Checked()); }

void TForm1::AdjustDeltaTolerance1Click() {
  const std::string current = std::to_string(std::lround(deltatolerance));
  const std::string text = widgets::InputBox("Enter a tolerance (0-1000) for delta",
                                             "A higher value means more tolerance", current);
  // Text that is not a whole number raises the conversion error and keeps the value.
  deltatolerance = morph::StoredDeltaTolerance(widgets::StrToInt(text));
}

void TForm1::CreateAnimatedObject1Click() {
  ShowRefusal(ui::RunOn(*this, morph::CreateAnimatedObjectFromOriginal));
}

void TForm1::SelectAnimatedObject1Click() {
  ShowRefusal(ui::RunOn(*this, morph::SelectAnimatedObject));
}

} // namespace qm
