#pragma once
// What a front end's toolkit does by its own convention where the window's
// rules leave it open, or where its users expect it: each front end passes
// one of these to the key rules (form/key_rules.h) and the option groups
// (form/option_groups.h); nothing here is named after a toolkit.

namespace stelvaro {

// Whether the focus moving by an arrow checks the option it reaches:
//  - OnArrival: any option reached by an arrow becomes checked (native
//    Windows option buttons, a browser's radio group);
//  - FromChecked: only moving on from the checked option checks the next
//    one; from an unchecked one the arrow only moves (Qt's option groups).
enum class ArrowOptionRule { OnArrival, FromChecked };

// Which option of a group Tab stops at:
//  - CheckedOnly: the checked one, so a group is no stop until one is
//    checked (the window's design);
//  - FirstWhenNoneChecked: the checked one, or the group's first while none
//    is (a browser's radio group, reachable without a mouse).
enum class OptionTabRule { CheckedOnly, FirstWhenNoneChecked };

struct KeyboardConvention {
  ArrowOptionRule arrowOptions = ArrowOptionRule::OnArrival;
  OptionTabRule optionTabStops = OptionTabRule::CheckedOnly;
  // Typed characters arrive as events of their own after the key's (Windows'
  // WM_CHAR): the key filter is fed from those, not from the key.
  bool charactersApart = false;
  // The toolkit's own menu answers Alt+letter and the keys of an open
  // drop-down; otherwise the key rules do.
  bool nativeMenu = true;
  // Ctrl+Alt with a letter opens the menu as Alt does (Ctrl+Option, the
  // access keys of macOS browsers).
  bool menuOnCtrlAlt = false;
  // The banner is a link that Tab stops at, after every other stop, and that
  // Enter follows; otherwise it takes clicks only.
  bool bannerTakesFocus = false;
};

}  // namespace stelvaro
