#pragma once
// The window's menu bar in the page: the bar entries as buttons, a drop-down
// under each that has entries. Captions and access letters come from
// form/menu_levels.h: the bar's at build, a drop-down's when it first opens.
// Alt with a bar entry's letter opens it; in an open drop-down a letter,
// with or without Alt, chooses its entry.

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "form/form_view.h"
#include "form/menu_levels.h"
#include "web/dom.h"

namespace stelvaro {

class MenuBar {
 public:
  // `choose` runs an entry's handler; `run` runs each of the menu's events,
  // handing what it raises to the error reporter.
  MenuBar(std::function<void(MenuEntry)> choose, HandlerRunner run);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // A click on an entry: a bar entry with entries opens or closes its
  // drop-down, any other entry is chosen.
  void Clicked(MenuEntry entry);
  // A key anywhere in the page; whether the menu took it.
  bool KeyDown(std::string_view key, bool alt, bool ctrl);
  void CloseDropDown();
  bool IsOpen() const { return open_.has_value(); }
  // Once the bar is in the page: its entries' clicks, and a press of the
  // pointer anywhere else closing the open drop-down.
  void BindEvents();

 private:
  void Open(MenuEntry barEntry);
  void Choose(MenuEntry entry);
  void ShowCaption(MenuEntry entry, std::string_view marked);
  std::optional<MenuEntry> EntryWithLetter(MenuLevel level, char letter) const;
  void MoveInDropDown(bool forward);

  std::function<void(MenuEntry)> choose_;
  HandlerRunner run_;
  val bar_;
  std::vector<val> elements_ = std::vector<val>(kMenuEntryCount, val::undefined());
  std::vector<val> dropDowns_ = std::vector<val>(kMenuEntryCount, val::undefined());
  std::array<char, kMenuEntryCount> letters_{};  // '\0' until the level takes its letters
  std::array<bool, kMenuEntryCount> lettersAssigned_{};
  std::optional<MenuEntry> open_;
  val returnFocus_ = val::null();  // where the focus was before the drop-down opened
  struct Binding {
    MenuBar* bar;
    MenuEntry entry;
  };
  std::array<Binding, kMenuEntryCount> bindings_{};
};

}  // namespace stelvaro
