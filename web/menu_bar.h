#pragma once
// The window's menu bar in the page: the bar entries as buttons, a drop-down
// under each that has entries. Its letters are form/menu_state.h's: the
// bar's from the start, a drop-down's from its first opening; what a key
// does to it the window's key rules say (web/keyboard.cpp).

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "form/form_view.h"
#include "form/menu_state.h"
#include "web/dom.h"

namespace stelvaro {

class MenuBar {
 public:
  // `choose` runs an entry's handler; `run` runs each of the menu's events,
  // handing what it raises to the error reporter.
  MenuBar(std::function<void(MenuEntry)> choose, HandlerRunner run);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  const MenuState& State() const { return state_; }
  std::optional<MenuEntry> OpenDropDown() const { return open_; }
  // The entry of the open drop-down that has the focus.
  std::optional<MenuEntry> FocusedEntry() const;
  // Where the focus goes back to when the open drop-down closes.
  const val& ReturnFocus() const { return returnFocus_; }

  // A click on an entry: a bar entry with entries opens or closes its
  // drop-down, any other entry is chosen.
  void Clicked(MenuEntry entry);
  // Opens a bar entry's drop-down, its entries taking their letters at its
  // first opening, with the focus on its first entry.
  void Open(MenuEntry barEntry);
  void Choose(MenuEntry entry);
  void FocusEntry(MenuEntry entry);
  void CloseDropDown();
  // The bar's reading order (form/menu_state.h); a drop-down's entries read
  // left to right whichever it is.
  void SetReadingOrder(ReadingOrder order);
  // Once the bar is in the page: its entries' clicks, and a press of the
  // pointer anywhere else closing the open drop-down.
  void BindEvents();

 private:
  void ShowCaption(MenuEntry entry);

  std::function<void(MenuEntry)> choose_;
  HandlerRunner run_;
  MenuState state_;
  val bar_;
  std::vector<val> elements_ = std::vector<val>(kMenuEntryCount, val::undefined());
  std::vector<val> dropDowns_ = std::vector<val>(kMenuEntryCount, val::undefined());
  std::optional<MenuEntry> open_;
  val returnFocus_ = val::null();  // where the focus was before the drop-down opened
  struct Binding {
    MenuBar* bar;
    MenuEntry entry;
  };
  std::array<Binding, kMenuEntryCount> bindings_{};
};

}  // namespace stelvaro
