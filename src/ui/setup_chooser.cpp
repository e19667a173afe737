#include "ui/setup_chooser.h"

#include <string>

#include "morph/object_name.h"
#include "scene/scene_walk.h"
#include "shell/host_api.h"
#include "ui/control_panel.h"

namespace qm {

TForm2* Form2 = nullptr;

TForm2::TForm2(tsxHWND parentWindow)
    : TListDialog("Form2", parentWindow, "Select QMMorph Channel Object", "New",
                  "Click on 'New' only if you want to create a new QMMorph Object",
                  "If you don't know what I am talking about, read the manual now") {}

void TForm2::FormShow() { parsescene(); }

// New: the panel's menu items are pressed as a user would press them.
void TForm2::Button1Click() {
  if (Form1) {
    Form1->NewMorphingInfo1->Click();
    Form1->Hide1->Click();
  }
  Close();
}

void TForm2::Button2Click() {
  // Without a panel (it was closed while the chooser stayed open) there is nothing
  // to load into: the chooser only closes, as its New does then.
  if (Form1) {
    scene::WalkTopLevel([this](tsxSOBJ* node) {
      // Read for every node, so that Load with nothing chosen fails with the list's
      // index error as soon as there is anything to compare, before anything changes.
      const std::string chosen = ListBox1->Item(ListBox1->ItemIndex());
      if (GetName(node) == chosen) {
        tsxSelectSobj(node, 0, 1);
        Form1->Load();
      }
      return true;
    });
    Form1->Hide1->Click();
  }
  Close();
}

} // namespace qm
