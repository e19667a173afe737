/*
 * Builds the form's native menu bar from its menu model and maps command ids back to menu items.
 * RebuildMenu empties the command list, and AddItems refills it while walking the items depth
 * first, so each item's id is kFirstMenuId plus its place in that walk.
 */
#include "widgets/win32/native_menu.h"

namespace qm::widgets::win32 {
namespace {

void AddItems(HMENU menu, const std::vector<MenuItem*>& items, FormWindow& window) {
  for (MenuItem* item : items) {
    if (!item->Visible()) continue;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    info.fType = item->IsSeparator() ? MFT_SEPARATOR : MFT_STRING;
    if (item->RadioItem()) info.fType |= MFT_RADIOCHECK;
    info.fState = (item->Enabled() ? MFS_ENABLED : MFS_GRAYED) |
                  (item->Checked() ? MFS_CHECKED : MFS_UNCHECKED);
    // Separators and items with sub-menus take an id too; a hidden item and all its sub-items take
    // none.
    info.wID = kFirstMenuId + static_cast<UINT>(window.menuCommands.size());
    window.menuCommands.push_back(item);
    info.dwTypeData = const_cast<char*>(item->Caption().c_str());
    if (!item->Items().empty()) {
      info.fMask |= MIIM_SUBMENU;
      info.hSubMenu = CreatePopupMenu();
      AddItems(info.hSubMenu, item->Items(), window);
    }
    InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &info);
  }
}

} // namespace

void RebuildMenu(Form& form, FormWindow& window) {
  HMENU old = window.menu;
  window.menuCommands.clear();
  window.menu = nullptr;
  if (!form.Menu().Empty()) {
    window.menu = CreateMenu();
    AddItems(window.menu, form.Menu().Items(), window);
  }
  SetMenu(window.window, window.menu);
  // The old bar is destroyed only after the new one is set on the window.
  if (old) DestroyMenu(old);
  DrawMenuBar(window.window);
}

MenuItem* MenuCommand(const FormWindow& window, UINT id) {
  // The low end is checked before subtracting, because an id below kFirstMenuId would wrap the
  // unsigned difference to a huge index.
  if (id < kFirstMenuId || id - kFirstMenuId >= window.menuCommands.size()) return nullptr;
  return window.menuCommands[id - kFirstMenuId];
}

} // namespace qm::widgets::win32
