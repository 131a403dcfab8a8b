#pragma once
// The window's menu: the bar and a drop-down under each bar entry that has
// entries, every entry carrying its MenuIdOf identifier. The bar takes its
// access letters as it is built, a drop-down when it first opens.

#include <windows.h>

#include <array>
#include <memory>
#include <type_traits>

#include "form/form_layout.h"
#include "form/menu_state.h"

namespace stelvaro {

class MenuBar {
 public:
  MenuBar();

  // Gives `window` the menu, which goes with the window from then on; until
  // then it is this object's.
  void AttachTo(HWND window);
  // WM_INITMENUPOPUP: a drop-down about to show.
  void OnDropDownOpening(HMENU dropDown);

 private:
  struct Destroy {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
  };
  std::unique_ptr<std::remove_pointer_t<HMENU>, Destroy> owned_;
  HMENU bar_ = nullptr;
  std::array<HMENU, kMenuEntryCount> dropDowns_{};
  MenuState state_;
};

}  // namespace stelvaro
