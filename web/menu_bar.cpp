#include "web/menu_bar.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <string>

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
    if (!item.parent && HasEntries(item.id)) dropDowns_[at] = elements_[at]["nextElementSibling"];
    letters_[at] = AccessLetter(CaptionAtBuild(item.id));
    bindings_[at] = {this, item.id};
  }
}

// Shows a caption with its letter underlined.
void MenuBar::ShowCaption(MenuEntry entry, std::string_view marked) {
  val element = elements_[IndexOf(entry)];
  SetTextContent(element, "");
  for (const CaptionPart& part : CaptionParts(marked)) {
    if (part.underlined) {
      val letter = NewElement("u");
      SetTextContent(letter, part.text);
      Append(element, letter);
    } else {
      Append(element, Document().call<val>("createTextNode", part.text));
    }
  }
  letters_[IndexOf(entry)] = AccessLetter(marked);
  // The accessible name is the caption without its mark.
  SetAttribute(element, "aria-label", std::string(Definition(entry).caption));
  if (char letter = letters_[IndexOf(entry)]) SetAttribute(element, "aria-keyshortcuts", std::string("Alt+") + letter);
}

void MenuBar::BindEvents() {
  for (Binding& binding : bindings_) {
    const std::string selector = "#" + std::string(Definition(binding.entry).name);
    emscripten_set_click_callback(selector.c_str(), &binding, false, [](int, const EmscriptenMouseEvent*, void* data) {
      auto* bound = static_cast<Binding*>(data);
      bound->bar->Clicked(bound->entry);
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
        if (!bar->IsOpen()) return EM_FALSE;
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
  CloseDropDown();
  const std::size_t at = IndexOf(barEntry);
  // The drop-down's letters, before it first shows.
  if (!lettersAssigned_[at]) {
    lettersAssigned_[at] = true;
    const std::vector<MenuEntry> entries = EntriesOf(barEntry);
    const std::vector<std::string> captions = CaptionsWithLetters(barEntry);
    for (std::size_t i = 0; i < entries.size(); ++i) ShowCaption(entries[i], captions[i]);
  }
  const val focused = Document()["activeElement"];
  if (!focused.isNull() && !bar_.call<bool>("contains", focused)) returnFocus_ = focused;
  dropDowns_[at].set("hidden", false);
  SetAttribute(elements_[at], "aria-expanded", "true");
  open_ = barEntry;
  elements_[IndexOf(EntriesOf(barEntry).front())].call<void>("focus");
}

void MenuBar::CloseDropDown() {
  if (!open_) return;
  const std::size_t at = IndexOf(*open_);
  dropDowns_[at].set("hidden", true);
  SetAttribute(elements_[at], "aria-expanded", "false");
  open_.reset();
  // The focus goes back where it was, as a closed menu leaves it.
  const val focused = Document()["activeElement"];
  const bool inMenu =
      focused.isNull() || bar_.call<bool>("contains", focused) || focused.strictlyEquals(Document()["body"]);
  if (inMenu && !returnFocus_.isNull()) returnFocus_.call<void>("focus");
}

void MenuBar::Choose(MenuEntry entry) {
  CloseDropDown();
  choose_(entry);
}

std::optional<MenuEntry> MenuBar::EntryWithLetter(MenuLevel level, char letter) const {
  for (const MenuEntry entry : EntriesOf(level))
    if (letters_[IndexOf(entry)] == letter) return entry;
  return std::nullopt;
}

void MenuBar::MoveInDropDown(bool forward) {
  const std::vector<MenuEntry> entries = EntriesOf(*open_);
  const val focused = Document()["activeElement"];
  std::size_t at = 0;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (focused.strictlyEquals(elements_[IndexOf(entries[i])])) at = i;
  const std::size_t next = (at + (forward ? 1 : entries.size() - 1)) % entries.size();
  elements_[IndexOf(entries[next])].call<void>("focus");
}

bool MenuBar::KeyDown(std::string_view key, bool alt, bool ctrl) {
  if (ctrl) return false;
  const char letter = key.size() == 1 ? FoldedLetter(key[0]) : '\0';
  if (open_) {
    if (key == "Escape") {
      CloseDropDown();
      return true;
    }
    if (key == "ArrowDown" || key == "ArrowUp") {
      MoveInDropDown(key == "ArrowDown");
      return true;
    }
    if (key == "Enter" || key == " ") {
      const val focused = Document()["activeElement"];
      for (const MenuEntry entry : EntriesOf(*open_)) {
        if (focused.strictlyEquals(elements_[IndexOf(entry)])) {
          Choose(entry);
          return true;
        }
      }
    }
    if (letter != '\0') {
      if (const auto entry = EntryWithLetter(*open_, letter)) {
        Choose(*entry);
        return true;
      }
    }
  }
  if (!alt || letter == '\0') return false;
  const auto barEntry = EntryWithLetter(kOnBar, letter);
  if (!barEntry) return false;
  Clicked(*barEntry);
  return true;
}

}  // namespace stelvaro
