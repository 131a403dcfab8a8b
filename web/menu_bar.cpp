/*
 * Builds the menu bar and its drop-downs as page buttons and turns clicks and keys into chosen
 * entries. The constructor creates the elements, and BindEvents attaches the listeners later, once
 * the bar is in the page. Mouse and keyboard meet in Clicked and Choose: a bar entry with a
 * drop-down toggles it, and other entries close the menu and go to the owner's callback. open_
 * holds the bar entry whose drop-down shows, and returnFocus_ the element that gets the focus
 * back.
 */
#include "web/menu_bar.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <string>

namespace stelvaro {

namespace {

// Folds ASCII letters alone; other bytes, such as those of UTF-8 sequences, pass unchanged.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The letter that a caption marked with '&' gives, folded, or '\0'.
char LetterOf(std::string_view marked) {
  for (std::size_t i = 0; i + 1 < marked.size(); ++i) {
    if (marked[i] != '&') continue;
    if (marked[i + 1] != '&') return Folded(marked[i + 1]);
    // Skips the second '&' of a pair, so that "A&&B" gives no letter instead of 'b'. The loop
    // bound leaves out a lone '&' at the end.
    ++i;
  }
  return '\0';
}

}  // namespace

MenuBar::MenuBar(std::function<void(MenuEntry)> choose, HandlerRunner run)
    : choose_(std::move(choose)), run_(std::move(run)), bar_(NewElement("div")) {
  SetAttribute(bar_, "id", std::string(MenuBarName()));
  SetAttribute(bar_, "role", "menubar");
  SetAttribute(bar_, "class", "menu-bar");
  for (const MenuItemDefinition& item : FormMenu()) {
    const std::size_t at = IndexOf(item.id);
    val element = NewElement("button");
    SetAttribute(element, "type", "button");
    SetAttribute(element, "id", std::string(item.name));
    SetAttribute(element, "role", "menuitem");
    SetAttribute(element, "tabindex", "-1");
    // Stored, never drawn: a bar draws no marks.
    if (item.checked) SetAttribute(element, "data-checked", "true");
    elements_[at] = element;
    if (!item.parent) {
      SetAttribute(element, "class", "menu-bar-entry");
      val holder = NewElement("div");
      SetAttribute(holder, "class", "menu-holder");
      Append(holder, element);
      if (HasEntries(item.id)) {
        SetAttribute(element, "aria-haspopup", "menu");
        SetAttribute(element, "aria-expanded", "false");
        val dropDown = NewElement("div");
        SetAttribute(dropDown, "role", "menu");
        SetAttribute(dropDown, "class", "drop-down");
        SetAttribute(dropDown, "aria-label", std::string(item.caption));
        dropDown.set("hidden", true);
        Append(holder, dropDown);
        dropDowns_[at] = dropDown;
      }
      Append(bar_, holder);
    } else {
      SetAttribute(element, "class", "menu-entry");
      // The parent's drop-down must exist by now, so FormMenu has to list a parent before its
      // entries.
      Append(dropDowns_[IndexOf(*item.parent)], element);
    }
    ShowCaption(item.id, CaptionAtBuild(item.id));
    bindings_[at] = {this, item.id};
  }
}

// Shows a caption with its letter underlined; '&&' is a plain '&'.
void MenuBar::ShowCaption(MenuEntry entry, std::string_view marked) {
  val element = elements_[IndexOf(entry)];
  SetTextContent(element, "");
  std::string plain;
  auto flush = [&] {
    if (plain.empty()) return;
    Append(element, Document().call<val>("createTextNode", plain));
    plain.clear();
  };
  // Plain text gathers until a marked letter forces it out, which keeps the pieces in order:
  // "A&&B&C" becomes the text "A&B" followed by an underlined "C".
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] == '&' && i + 1 < marked.size() && marked[i + 1] != '&') {
      flush();
      val letter = NewElement("u");
      SetTextContent(letter, marked.substr(i + 1, 1));
      Append(element, letter);
      ++i;
    } else {
      plain.push_back(marked[i]);
      if (marked[i] == '&') ++i;
    }
  }
  flush();
  letters_[IndexOf(entry)] = LetterOf(marked);
  // The accessible name is the caption without its mark.
  SetAttribute(element, "aria-label", std::string(Definition(entry).caption));
  if (char letter = letters_[IndexOf(entry)]) SetAttribute(element, "aria-keyshortcuts", std::string("Alt+") + letter);
}

// The selectors are looked up in the document, and the constructor leaves the bar unattached, so
// it must be appended before this call. The listeners keep pointers into bindings_ and to this
// object, so neither may move afterwards.
void MenuBar::BindEvents() {
  for (Binding& binding : bindings_) {
    const std::string selector = "#" + std::string(Definition(binding.entry).name);
    emscripten_set_click_callback(selector.c_str(), &binding, false, [](int, const EmscriptenMouseEvent*, void* data) {
      auto* bound = static_cast<Binding*>(data);
      bound->bar->Clicked(bound->entry);
      return EM_TRUE;
    });
  }
  emscripten_set_mousedown_callback(
      EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false, [](int, const EmscriptenMouseEvent* event, void* data) {
        auto* bar = static_cast<MenuBar*>(data);
        if (!bar->IsOpen()) return EM_FALSE;
        const val at = Document().call<val>("elementFromPoint", event->clientX, event->clientY);
        // A press inside the bar leaves the drop-down open for the click that follows; closing it
        // here would make that click on its bar entry open it again. Returning EM_FALSE lets the
        // press reach its target as usual.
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
  // Also puts the focus back outside the menu if it was on an entry, so the check below sees the
  // element to return to.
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
  // A focus already inside the bar is not recorded, since closing would then send it back into the
  // menu.
  if (!focused.isNull() && !bar_.call<bool>("contains", focused)) returnFocus_ = focused;
  dropDowns_[at].set("hidden", false);
  SetAttribute(elements_[at], "aria-expanded", "true");
  open_ = barEntry;
  // Comes after the drop-down is shown, because a hidden element cannot take the focus. Clicked
  // has checked HasEntries, so there is a first entry.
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
  // Hiding a focused entry can leave the focus on the body, so that counts as in the menu. If the
  // user has moved on to another element, the focus stays there.
  const bool inMenu =
      focused.isNull() || bar_.call<bool>("contains", focused) || focused.strictlyEquals(Document()["body"]);
  if (inMenu && !returnFocus_.isNull()) returnFocus_.call<void>("focus");
}

void MenuBar::Choose(MenuEntry entry) {
  // Closing first returns the focus before the callback runs, so the callback may move it
  // elsewhere without being overruled.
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
  // Adding size - 1 steps back without going below zero. With three entries, back from 0 gives (0
  // + 2) % 3 = 2, and forward from 2 gives 3 % 3 = 0. A focus on none of them counts as entry 0.
  const std::size_t next = (at + (forward ? 1 : entries.size() - 1)) % entries.size();
  elements_[IndexOf(entries[next])].call<void>("focus");
}

bool MenuBar::KeyDown(std::string_view key, bool alt, bool ctrl) {
  if (ctrl) return false;
  const char letter = key.size() == 1 ? Folded(key[0]) : '\0';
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
      // An open drop-down gets the letter first, with or without Alt; a letter it lacks goes on to
      // the bar, where Alt is required.
      if (const auto entry = EntryWithLetter(*open_, letter)) {
        Choose(*entry);
        return true;
      }
    }
  }
  if (!alt || letter == '\0') return false;
  const auto barEntry = EntryWithLetter(kOnBar, letter);
  if (!barEntry) return false;
  // Acts as a click does, so the same Alt letter can also close the drop-down it opened.
  Clicked(*barEntry);
  return true;
}

}  // namespace stelvaro
