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

// Naming goes through a PanelPort built over this panel; most handlers below instead pass the
// panel to ui::RunOn with one animation operation.
void TForm1::namenulls() { animation::NameChannelNulls(ui::PanelPort(*this)); }

// The Update Info In KFE menu item does the same as namenulls.
void TForm1::Update1Click() { namenulls(); }

void TForm1::setnullframe() { ui::RunOn(*this, animation::KeyWeights); }

void TForm1::Unsetnullframe() { ui::RunOn(*this, animation::RemoveWeightKeys); }

void TForm1::getposfromobj() { ui::RunOn(*this, animation::ReadBackWeights); }

void TForm1::btnunsetClick() { ui::RunOn(*this, animation::UnsetFrame); }

void TForm1::currframeChange() { ui::RunOn(*this, animation::ShowFrame); }

// Pressing the frame field only reloads the floating-point control word (all exceptions masked);
// it runs no animation operation.
void TForm1::currframeMouseDown() { MaskFPUExceptions(); }

void TForm1::btnrecClick() { ui::RunOn(*this, animation::RecordFrame); }

void TForm1::CreateFromChannels1Click() { ui::RunOn(*this, animation::AnimateFromChannels); }

void TForm1::btnrewendClick() { ui::RunOn(*this, animation::GoToFirstKey); }

void TForm1::btnffendClick() { ui::RunOn(*this, animation::GoToLastKey); }

void TForm1::btnrewClick() { ui::RunOn(*this, animation::GoToPreviousKey); }

void TForm1::btnffClick() { ui::RunOn(*this, animation::GoToNextKey); }

// Play and KeyTestVertex take no panel, so they are called directly rather than through ui::RunOn.
void TForm1::btnplayClick() { animation::Play(); }

void TForm1::BitBtn4Click() { animation::KeyTestVertex(); }

} // namespace qm
