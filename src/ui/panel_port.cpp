/*
 * Carries out the engine's ScenePanel requests on a TForm1 control panel. Each channel is turned
 * by TForm1::Row into an index into the panel's per-channel arrays (btnsel, bar, box). The methods
 * read or write the matching control at the moment of the call and keep no copy of it. The frame
 * methods all go to the currframe spin edit. The last two methods open the substitute dialog or
 * switch on the set-up controls.
 */
#include "ui/panel_port.h"

#include <cstddef>

#include "scene/substitute.h"
#include "shell/tool_forms.h"
#include "ui/control_panel.h"
#include "ui/substitute_dialog.h"

namespace qm::ui {
namespace {

// Every channel-indexed access below goes through this one mapping.
std::size_t Slot(int channel) { return TForm1::Row(channel); }

} // namespace

morph::PanelFlags& PanelPort::Flags() { return panel_; }

const morph::PanelFlags& PanelPort::Flags() const { return panel_; }

std::string PanelPort::Caption(int channel) const {
  return panel_.btnsel[Slot(channel)]->Caption();
}

void PanelPort::ShowCaptured(int channel, const std::string& name) {
  panel_.btnsel[Slot(channel)]->SetCaption(name);
  panel_.bar[Slot(channel)]->SetEnabled(true);
}

void PanelPort::EnableSelectButton(int channel) { panel_.btnsel[Slot(channel)]->SetEnabled(true); }

int PanelPort::SliderValue(int channel) const { return panel_.bar[Slot(channel)]->Position(); }

bool PanelPort::DeltaMode(int channel) const { return panel_.box[Slot(channel)]->Checked(); }

void PanelPort::ShowAnimatedName(const std::string& name) { panel_.finalname->SetText(name); }

void PanelPort::SetSliderValue(int channel, int value) {
  panel_.bar[Slot(channel)]->SetPosition(value);
}

std::int32_t PanelPort::CurrentFrame() const { return panel_.currframe->Value(); }

std::string PanelPort::FrameText() const { return panel_.currframe->Text(); }

std::int32_t PanelPort::FirstFrame() const { return panel_.currframe->MinValue(); }

std::int32_t PanelPort::LastFrame() const { return panel_.currframe->MaxValue(); }

void PanelPort::SetCurrentFrame(std::int32_t frame) { panel_.currframe->SetValue(frame); }

void PanelPort::ShowKeyIndicator(bool shown) { panel_.showkey->SetVisible(shown); }

void PanelPort::ShowTimeCode(const std::string& text) { panel_.smtp->SetCaption(text); }

void PanelPort::OfferSubstitute(int channel, const std::string& name) {
  // Shown first because Form3 is null until its first show, as its declaration states; the store
  // call at the end records the channel that its Load fills.
  ShowToolForm(Form3);
  Form3->SetCaption(scene::SubstituteCaption(name));
  Form3->StaticText1->SetCaption(scene::SubstituteNotice(name));
  Form3->store(channel, name);
}

void PanelPort::ShowSetUp(const std::string& infoName) {
  panel_.infoobj->SetText(infoName);
  panel_.Update2->SetEnabled(true);
  panel_.btnrec->SetEnabled(true);
  panel_.enablesetupcontrols();
}

} // namespace qm::ui
