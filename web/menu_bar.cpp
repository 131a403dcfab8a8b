/*
 * Drives a menu bar whose elements already exist in the page. Clicks arrive through the bindings
 * and pass through run_ to Clicked, which toggles a drop-down or chooses an entry. At most one
 * drop-down is open, held in open_; returnFocus_ remembers the control outside the bar that gets
 * the focus back. BindEvents has to be called for the pointer to have any effect.
 */
#include "web/menu_bar.h"

#include <emscripten/html5.h>

#include <string>

#include "form/menu_levels.h"
#include "web/menu_caption.h"

namespace stelvaro {

// The bar the page came with (web/window_markup.h), its captions as at
// build, taken over by its entries' names; a bar entry's drop-down follows
// its button.
MenuBar::MenuBar(std::function<void(MenuEntry)> choose, HandlerRunner run)
    : choose_(std::move(choose)), run_(std::move(run)), bar_(ElementById(MenuBarName())) {
  for (const MenuItemDefinition& item : FormMenu()) {
    const std::size_t at = IndexOf(item.id);
    elements_[at] = ElementById(item.name);
    // Slots of entries without a drop-down stay undefined, which SetReadingOrder tests before
    // touching them.
    if (!item.parent && HasEntries(item.id)) dropDowns_[at] = elements_[at]["nextElementSibling"];
    // BindEvents hands out the addresses of these bindings, so they must stay where they are for
    // as long as clicks can arrive.
    bindings_[at] = {this, item.id};
  }
}

// Shows a caption with its letter underlined.
void MenuBar::ShowCaption(MenuEntry entry) {
  const MenuCaptionMarkup markup = CaptionMarkupOf(state_, entry);
  val element = elements_[IndexOf(entry)];
  // Empties the element first, so that showing a caption again does not add to the old one. Parts
  // of "E", "x" and "it" then become a text node, an underlined x and another text node.
  SetTextContent(element, "");
  Append(element, Document().call<val>("createTextNode", std::string(markup.parts.before)));
  if (!markup.parts.letter.empty()) {
    val letter = NewElement("u");
    SetTextContent(letter, markup.parts.letter);
    Append(element, letter);
  }
  Append(element, Document().call<val>("createTextNode", std::string(markup.parts.after)));
  // The caption is now split over several nodes; the label gives assistive technology the name in
  // one piece.
  SetAttribute(element, "aria-label", markup.accessibleName);
  if (!markup.keyShortcut.empty()) SetAttribute(element, "aria-keyshortcuts", markup.keyShortcut);
}

void MenuBar::SetReadingOrder(ReadingOrder order) {
  const auto dir = [](ReadingOrder o) { return o == ReadingOrder::RightToLeft ? "rtl" : "ltr"; };
  SetAttribute(bar_, "dir", dir(order));
  for (const val& dropDown : dropDowns_)
    if (!dropDown.isUndefined()) SetAttribute(dropDown, "dir", dir(kDropDownReadingOrder));
}

void MenuBar::BindEvents() {
  for (Binding& binding : bindings_) {
    const std::string selector = "#" + std::string(Definition(binding.entry).name);
    emscripten_set_click_callback(selector.c_str(), &binding, false, [](int, const EmscriptenMouseEvent*, void* data) {
      auto* bound = static_cast<Binding*>(data);
      bound->bar->run_([&] { bound->bar->Clicked(bound->entry); });
      return EM_TRUE;
    });
  }
  // A press on the bar leaves the focus where it is, as a desktop menu does,
  // so that the drop-down knows where to give it back.
  emscripten_set_mousedown_callback(("#" + std::string(MenuBarName())).c_str(), this, false,
                                    [](int, const EmscriptenMouseEvent*, void*) { return EM_TRUE; });
  emscripten_set_mousedown_callback(
      EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false, [](int, const EmscriptenMouseEvent* event, void* data) {
        auto* bar = static_cast<MenuBar*>(data);
        if (!bar->open_) return EM_FALSE;
        // The element is found from the press's viewport coordinates; null means a point outside
        // the viewport and counts as outside the bar. A press inside must not close the drop-down
        // here, or its entry would be hidden before the click reached it.
        const val at = Document().call<val>("elementFromPoint", event->clientX, event->clientY);
        if (at.isNull() || !bar->bar_.call<bool>("contains", at)) bar->CloseDropDown();
        return EM_FALSE;
      });
}

void MenuBar::Clicked(MenuEntry entry) {
  if (!Definition(entry).parent && HasEntries(entry)) {
    if (open_ == entry) {
      CloseDropDown();
    } else {
      Open(entry);
    }
    return;
  }
  Choose(entry);
}

void MenuBar::Open(MenuEntry barEntry) {
  // Closing first hands the focus back from the old drop-down, so that the focus read below is
  // normally the outside control and not an entry about to be hidden.
  CloseDropDown();
  const std::size_t at = IndexOf(barEntry);
  if (state_.Opening(barEntry)) {
    for (const MenuEntry entry : EntriesOf(barEntry)) ShowCaption(entry);
  }
  const val focused = Document()["activeElement"];
  // When the focus is already within the bar, the control remembered earlier is kept.
  if (!focused.isNull() && !bar_.call<bool>("contains", focused)) returnFocus_ = focused;
  // Has to come before FocusEntry, since a hidden element cannot take the focus.
  dropDowns_[at].set("hidden", false);
  SetAttribute(elements_[at], "aria-expanded", "true");
  open_ = barEntry;
  // Relies on barEntry having at least one entry, as Clicked checks before calling.
  FocusEntry(EntriesOf(barEntry).front());
}

void MenuBar::FocusEntry(MenuEntry entry) { elements_[IndexOf(entry)].call<void>("focus"); }

std::optional<MenuEntry> MenuBar::FocusedEntry() const {
  if (!open_) return std::nullopt;
  const val focused = Document()["activeElement"];
  for (const MenuEntry entry : EntriesOf(*open_))
    if (focused.strictlyEquals(elements_[IndexOf(entry)])) return entry;
  return std::nullopt;
}

void MenuBar::CloseDropDown() {
  if (!open_) return;
  const std::size_t at = IndexOf(*open_);
  dropDowns_[at].set("hidden", true);
  SetAttribute(elements_[at], "aria-expanded", "false");
  open_.reset();
  // The focus goes back where it was, as a closed menu leaves it.
  const val focused = Document()["activeElement"];
  // Hiding the focused entry can leave the focus on the body or nowhere, so both count as being in
  // the menu. A focus that has moved to some other control is left there.
  const bool inMenu =
      focused.isNull() || bar_.call<bool>("contains", focused) || focused.strictlyEquals(Document()["body"]);
  if (inMenu && !returnFocus_.isNull()) returnFocus_.call<void>("focus");
}

void MenuBar::Choose(MenuEntry entry) {
  // Closing comes first so that the handler starts with the focus back in the window; an error box
  // it opens then remembers that control and not a hidden entry.
  CloseDropDown();
  choose_(entry);
}

}  // namespace stelvaro
