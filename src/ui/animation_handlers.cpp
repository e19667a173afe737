// The control panel's handlers for the channel animation: the channel nulls' names,
// keys and read-back, recording, the transport and Animate From KFE Channels.
#include "animation/animate_from_channels.h"
#include "animation/channel_keys.h"
#include "animation/channel_nulls.h"
#include "animation/navigation.h"
#include "animation/recording.h"
#include "shell/plugin_host.h"
#include "ui/control_panel.h"
#include "ui/panel_port.h"

namespace qm {

void TForm1::namenulls() { animation::NameChannelNulls(ui::PanelPort(*this)); }

void TForm1::Update1Click() { namenulls(); }

void TForm1::setnullframe() {
  ui::PanelPort port(*this);
  animation::KeyWeights(port);
}

void TForm1::Unsetnullframe() {
  ui::PanelPort port(*this);
  animation::RemoveWeightKeys(port);
}

void TForm1::getposfromobj() {
  ui::PanelPort port(*this);
  animation::ReadBackWeights(port);
}

void TForm1::btnunsetClick() {
  ui::PanelPort port(*this);
  animation::UnsetFrame(port);
}

void TForm1::currframeChange() {
  ui::PanelPort port(*this);
  animation::ShowFrame(port);
}

void TForm1::currframeMouseDown() { MaskFPUExceptions(); }

void TForm1::btnrecClick() {
  ui::PanelPort port(*this);
  animation::RecordFrame(port);
}

void TForm1::CreateFromChannels1Click() {
  ui::PanelPort port(*this);
  animation::AnimateFromChannels(port);
}

void TForm1::btnrewendClick() {
  ui::PanelPort port(*this);
  animation::GoToFirstKey(port);
}

void TForm1::btnffendClick() {
  ui::PanelPort port(*this);
  animation::GoToLastKey(port);
}

void TForm1::btnrewClick() {
  ui::PanelPort port(*this);
  animation::GoToPreviousKey(port);
}

void TForm1::btnffClick() {
  ui::PanelPort port(*this);
  animation::GoToNextKey(port);
}

void TForm1::btnplayClick() { animation::Play(); }

void TForm1::BitBtn4Click() { animation::KeyTestVertex(); }

} // namespace qm
