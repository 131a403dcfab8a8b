#include "win32/menu_bar.h"

#include <algorithm>
#include <string>

#include "calc/errors.h"
#include "form/menu_levels.h"
#include "form/menu_state.h"
#include "win32/control_ids.h"
#include "win32/wide_text.h"

namespace stelvaro {

MenuBar::MenuBar() : owned_(CreateMenu()), bar_(owned_.get()) {
  if (bar_ == nullptr) throw Exception("cannot create the menu bar");
  // Marked right to left: where the system's right-to-left support is on, the
  // bar entries stand at its right end and their drop-downs open leftwards;
  // the entries inside keep their order.
  const bool rightToLeft = MenuBarReadingOrder(GetSystemMetrics(SM_MIDEASTENABLED) != 0) == ReadingOrder::RightToLeft;
  for (const MenuItemDefinition& item : FormMenu()) {
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE;
    entry.fType = MFT_STRING;
    // Stored checked or not; a bar draws no marks.
    entry.fState = item.checked ? MFS_CHECKED : MFS_UNCHECKED;
    entry.wID = static_cast<UINT>(MenuIdOf(item.id));
    HMENU level = bar_;
    // A drop-down is ours until the bar holds it.
    std::unique_ptr<std::remove_pointer_t<HMENU>, Destroy> dropDown;
    if (!item.parent) {
      if (rightToLeft) entry.fType |= MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
      if (HasEntries(item.id)) {
        dropDown.reset(CreatePopupMenu());
        if (!dropDown) throw Exception("cannot create the drop-down " + std::string(item.name));
        entry.fMask |= MIIM_SUBMENU;
        entry.hSubMenu = dropDowns_[IndexOf(item.id)] = dropDown.get();
      }
    } else {
      level = dropDowns_[IndexOf(*item.parent)];
    }
    std::wstring caption = Widen(state_.MarkedCaption(item.id));
    entry.dwTypeData = caption.data();
    if (!InsertMenuItemW(level, static_cast<UINT>(GetMenuItemCount(level)), TRUE, &entry))
      throw Exception("cannot build the menu entry " + std::string(item.name));
    dropDown.release();
  }
}

void MenuBar::AttachTo(HWND window) {
  if (!SetMenu(window, bar_)) throw Exception("cannot give the window its menu");
  // Released only after SetMenu succeeds, since a window destroys its own menu; bar_ keeps the
  // plain handle.
  owned_.release();
}

void MenuBar::OnDropDownOpening(HMENU dropDown) {
  const auto opened = std::ranges::find(dropDowns_, dropDown);
  if (dropDown == nullptr || opened == dropDowns_.end()) return;
  const auto level = static_cast<MenuEntry>(opened - dropDowns_.begin());
  if (!state_.Opening(level)) return;
  for (const MenuEntry item : EntriesOf(level)) {
    std::wstring caption = Widen(state_.MarkedCaption(item));
    MENUITEMINFOW entry{};
    entry.cbSize = sizeof entry;
    entry.fMask = MIIM_STRING;
    entry.dwTypeData = caption.data();
    SetMenuItemInfoW(dropDown, static_cast<UINT>(MenuIdOf(item)), FALSE, &entry);
  }
}

}  // namespace stelvaro
