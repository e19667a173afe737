/*
 * Positions forms on the fixed screen size and builds the Arial fonts the dialogs use.
 */
#include "ui/dialog_layout.h"

#include <algorithm>

namespace qm::ui {

// For 1024 and 360, (1024 - 360) / 2 = 332; a size wider than the room gives 0.
int CentredOrigin(int available, int size) { return std::max(0, (available - size) / 2); }

void CentreOnScreen(widgets::Form& form) {
  form.SetBounds(CentredOrigin(kScreenWidth, form.Width()),
                 CentredOrigin(kScreenHeight, form.Height()), form.Width(), form.Height());
}

widgets::TextFont ArialFont(int points, widgets::ColorRef color, bool bold) {
  widgets::TextFont font;
  font.name = "Arial";
  font.size = points;
  font.bold = bold;
  font.color = color;
  return font;
}

} // namespace qm::ui
