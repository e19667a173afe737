#include "ui/list_dialog.h"

#include "scene/scene_walk.h"
#include "ui/dialog_layout.h"

namespace qm {

TListDialog::TListDialog(std::string name, tsxHWND parentWindow, const std::string& caption,
                         const std::string& secondButton, const std::string& line1,
                         const std::string& line2)
    : TtsxForm(std::move(name), parentWindow) {
  using namespace widgets;
  SetCaption(caption);
  SetClientWidth(360);
  SetClientHeight(196);
  ui::CentreOnScreen(*this);
  ListBox1 = &ui::Place(Add<ListBox>("ListBox1"), 8, 8, 240, 140);
  Button2 = &ui::Place(Add<Button>("Button2"), 256, 8, 96, 100, "Load");
  Button1 = &ui::Place(Add<Button>("Button1"), 256, 116, 96, 32, secondButton);
  StaticText1 = &ui::Place(Add<StaticText>("StaticText1"), 8, 154, 344, 16, line1);
  StaticText3 = &ui::Place(Add<StaticText>("StaticText3"), 8, 174, 344, 16, line2);
  // Regular weight: in bold the longer line does not fit the dialog's width and
  // would wrap out of its one-line field.
  for (StaticText* text : {StaticText1, StaticText3})
    text->SetAlignment(Alignment::Center);
  OnShow = [this] { FormShow(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
}

} // namespace qm

namespace qm {

// Both list dialogs show the scene the same way.
void TListDialog::parsescene() {
  ListBox1->ClearItems();
  for (const std::string& name : scene::TopLevelNames())
    ListBox1->AddItem(name);
}

} // namespace qm
