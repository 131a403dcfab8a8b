// What a key, an option click and a menu letter do, as every front end asks
// it: tables over the window's keyboard rules under each convention.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "form/key_rules.h"
#include "form/menu_state.h"
#include "form/option_groups.h"
#include "form/tab_order.h"

namespace stelvaro {
namespace {

using Id = Component;
using Menu = KeyAction::Menu;

// The design's rule with Qt's arrows; the design's with Windows' characters
// apart; a browser's, which runs its own menu and keeps groups and the banner
// reachable by Tab.
constexpr KeyboardConvention kFromChecked{.arrowOptions = ArrowOptionRule::FromChecked};
constexpr KeyboardConvention kCharactersApart{.charactersApart = true};
constexpr KeyboardConvention kPage{.optionTabStops = OptionTabRule::FirstWhenNoneChecked,
                                   .nativeMenu = false,
                                   .menuOnCtrlAlt = true,
                                   .bannerTakesFocus = true};

constexpr Modifiers kNone{};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kAlt{.alt = true};
constexpr Modifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr Modifiers kMeta{.meta = true};

// `letter` is the key's own letter where the character typed is another one, as on macOS, where
// Option with M gives µ. It stays 0 in rows that do not depend on it.
KeyPress Press(Key key, Modifiers held = kNone, char32_t character = 0, char letter = 0) {
  return {key, held, character, letter};
}
KeyPress Typed(char32_t character, Modifiers held = kNone) { return Press(Key::Character, held, character); }

// An expected move of the focus. selectAll follows from the control's kind, so a row that leads to
// an edit field also checks that its text gets selected. `check` adds that the option is checked
// on arrival.
KeyAction Focus(Id to, bool check = false) {
  KeyAction action{.focus = to, .taken = true};
  action.selectAll = Definition(to).kind == ComponentKind::Edit;
  if (check) action.check = to;
  return action;
}
KeyAction Click(Id button) { return {.click = button, .taken = true}; }
// With `taken` false the filter gets the character and the key still goes on to the button; with
// it true the key is used up as well.
KeyAction Filter(std::optional<char> character, bool taken = false) { return {.filter = character, .taken = taken}; }
KeyAction MenuAction(Menu menu, std::optional<MenuEntry> entry = std::nullopt) {
  return {.menu = menu, .menuEntry = entry, .taken = true};
}
// The whole action at its defaults: nothing to do, and the key left to the control, the toolkit or
// the browser. KeyAction{.taken = true} differs from it: nothing happens there either, but the key
// is used up.
constexpr KeyAction kLetItHave{};

// The window's state: the options checked, what cannot take the focus, the
// open drop-down.
struct Window {
  // Rows fill these fields by position, so their order matters: Window{kPage, {}, {},
  // MenuEntry::N1, MenuEntry::N2} has nothing checked, nothing unusable, N1's drop-down open and
  // N2 focused in it.
  KeyboardConvention convention;
  std::set<Id> checked = {};
  std::set<Id> unusable = {};
  std::optional<MenuEntry> openDropDown = std::nullopt;
  std::optional<MenuEntry> focusedEntry = std::nullopt;
};

// Builds the option and menu state anew from the row, then asks WhatKeyDoes once, so no row sees
// what an earlier one left behind.
KeyAction Ask(const Window& window, std::optional<Id> focused, const KeyPress& press) {
  OptionGroups options(window.convention.optionTabStops);
  // Replays clicks rather than setting flags, and a click unchecks the others of its group. A row
  // should therefore name at most one option per group, or just the last one in the set's order
  // stays checked.
  for (const Id option : window.checked) options.Clicked(option);
  MenuState menu;
  // A drop-down has letters only from its first opening on; without this call the rows that choose
  // an entry by letter would find none.
  if (window.openDropDown) menu.Opening(*window.openDropDown);
  const std::vector<Component> order = TabOrder(window.convention);
  const KeyContext context{window.convention,
                           order,
                           options,
                           [&](Component c) { return !window.unusable.contains(c); },
                           focused,
                           &menu,
                           window.openDropDown,
                           window.focusedEntry};
  return WhatKeyDoes(context, press);
}

// For failure messages. Absent parts are left out, and the filter character is printed as a number
// because '\r' or '\x1b' would garble the output: filter 13 is a carriage return.
std::string Describe(const KeyAction& a) {
  std::string text = a.taken ? "taken" : "not taken";
  if (a.menu != Menu::None) text += " menu " + std::to_string(static_cast<int>(a.menu));
  if (a.menuEntry) text += " entry " + std::string(ComponentName(*a.menuEntry));
  if (a.focus) text += std::string(" focus ") + std::string(ComponentName(*a.focus)) + (a.selectAll ? " (all)" : "");
  if (a.check) text += " check " + std::string(ComponentName(*a.check));
  if (a.click) text += " click " + std::string(ComponentName(*a.click));
  if (a.filter) text += " filter " + std::to_string(static_cast<int>(*a.filter));
  return text;
}

struct Case {
  const char* name;
  Window window;
  std::optional<Id> focused;
  KeyPress press;
  KeyAction action;
};

// Compares complete actions, so a row fails on an extra effect as well as on a missing one.
// EXPECT_EQ lets the remaining rows run after a failure.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const KeyAction action = Ask(c.window, c.focused, c.press);
    EXPECT_EQ(action, c.action) << c.name << ": got " << Describe(action) << ", expected " << Describe(c.action);
  }
}

// The stops form a ring: Button1, Edit2, Button2 and on through the fields to Edit5, then the
// checked options, then Button1 again. An unchecked group adds no stop, so Tab from Edit5 goes
// straight to Button1 unless, say, RadioButton5 is checked.
TEST(KeyRules, TabGoesThroughTheStopsHiddenFieldsIncludedAndGroupsOnceChecked) {
  const Window start{kFromChecked};
  const Window chosen{kFromChecked, {Id::RadioButton5}};
  Check({
      {"to a hidden factor field, selecting its text", start, Id::Edit1, Press(Key::Tab), Focus(Id::Edit3)},
      {"no option before one is checked: wraps", start, Id::Edit5, Press(Key::Tab), Focus(Id::Button1)},
      {"backwards from the first", start, Id::Button1, Press(Key::Tab, kShift), Focus(Id::Edit5)},
      {"the checked option is its group's stop", chosen, Id::Edit5, Press(Key::Tab), Focus(Id::RadioButton5)},
      {"from a group to the next stop", chosen, Id::RadioButton5, Press(Key::Tab), Focus(Id::Button1)},
      {"from nowhere: the first stop", start, std::nullopt, Press(Key::Tab), Focus(Id::Button1)},
      {"past what cannot take the focus", Window{kFromChecked, {}, {Id::Edit2}}, Id::Button1, Press(Key::Tab),
       Focus(Id::Button2)},
      {"Ctrl+Tab is not the window's", start, Id::Button1, Press(Key::Tab, kCtrl), kLetItHave},
      {"nor Alt+Tab", start, Id::Button1, Press(Key::Tab, kAlt), kLetItHave},
      {"Windows' characters apart change nothing here", Window{kCharactersApart}, Id::Edit1, Press(Key::Tab),
       Focus(Id::Edit3)},
  });
}

// FirstWhenNoneChecked gives every group a stop, so the ring goes on from Edit5 through
// RadioButton1, RadioButton4 and RadioButton7 to the banner. Checking RadioButton6 moves its
// group's stop there from RadioButton4. The kFromChecked rows show that the difference comes from
// the convention, not from the controls.
TEST(KeyRules, ThePageReachesEveryGroupAndTheBannerByTab) {
  Check({
      {"a group with none checked: its first option", Window{kPage}, Id::Edit5, Press(Key::Tab),
       Focus(Id::RadioButton1)},
      {"then the next group's first", Window{kPage}, Id::RadioButton1, Press(Key::Tab), Focus(Id::RadioButton4)},
      {"a checked one stands for its group", Window{kPage, {Id::RadioButton6}}, Id::RadioButton1, Press(Key::Tab),
       Focus(Id::RadioButton6)},
      {"the banner after the last group", Window{kPage}, Id::RadioButton7, Press(Key::Tab), Focus(Id::Image1)},
      {"and back to the start", Window{kPage}, Id::Image1, Press(Key::Tab), Focus(Id::Button1)},
      {"Enter on the banner follows its link", Window{kPage}, Id::Image1, Press(Key::Enter), Click(Id::Image1)},
      {"Shift+Enter does not", Window{kPage}, Id::Image1, Press(Key::Enter, kShift), kLetItHave},
      {"the desktop's banner is no link to Enter", Window{kFromChecked}, Id::Image1, Press(Key::Enter), kLetItHave},
      {"nor a stop", Window{kFromChecked}, Id::RadioButton7, Press(Key::Tab),
       Focus(Id::Button1)},  // an unchecked option with the focus came by the mouse
  });
}

// Arrows move in a different ring from Tab's, made of the children of one parent: Down on Button3
// reaches Panel2, which Tab does not stop at, and Down on RadioButton3 wraps to RadioButton1
// instead of entering the next group.
TEST(KeyRules, ArrowsMoveAmongAParentsControlsAndCheckByTheToolkitsRule) {
  // Under FromChecked an arrow checks its target only when it leaves the checked option; under the
  // default rule, used by `windows`, arrival checks the target unless it is checked already. With
  // no usable target the key is taken all the same and the focus stays.
  const Window qt{kFromChecked};
  const Window windows{kCharactersApart};
  Check({
      {"among the window's own, from a button", qt, Id::Button1, Press(Key::Right), Focus(Id::Edit2)},
      {"backwards, onto a field: its text selected", qt, Id::Button2, Press(Key::Left), Focus(Id::Edit2)},
      {"panels included", qt, Id::Button3, Press(Key::Down), Focus(Id::Panel2)},
      {"edit fields keep their arrows", qt, Id::Edit2, Press(Key::Right), kLetItHave},
      {"not with Alt", qt, Id::Button1, Press(Key::Right, kAlt), kLetItHave},
      {"wraps within a group", qt, Id::RadioButton3, Press(Key::Down), Focus(Id::RadioButton1)},
      {"from an unchecked option only moves", qt, Id::RadioButton1, Press(Key::Right), Focus(Id::RadioButton2)},
      {"from the checked one checks the next", Window{kFromChecked, {Id::RadioButton1}}, Id::RadioButton1,
       Press(Key::Right), Focus(Id::RadioButton2, true)},
      {"native options check on arrival", windows, Id::RadioButton1, Press(Key::Up), Focus(Id::RadioButton3, true)},
      {"a checked one is not checked again", Window{kCharactersApart, {Id::RadioButton3}}, Id::RadioButton2,
       Press(Key::Right), Focus(Id::RadioButton3)},
      {"skips what cannot take the focus", Window{kCharactersApart, {}, {Id::RadioButton8}}, Id::RadioButton7,
       Press(Key::Right), Focus(Id::RadioButton9, true)},
      {"nowhere to go: still taken", Window{kFromChecked, {}, {Id::RadioButton8, Id::RadioButton9}}, Id::RadioButton7,
       Press(Key::Right), KeyAction{.taken = true}},
      {"the banner is no windowed control", Window{kPage}, Id::Image1, Press(Key::Down), kLetItHave},
      {"nothing focused", qt, std::nullopt, Press(Key::Down), kLetItHave},
  });
}

// Plain Enter clicks and does not reach the filter; with Shift or Ctrl it does not click but gives
// Button1's filter '\r' or '\n'. Button2 has no filter, so there the key is just taken.
TEST(KeyRules, EnterClicksTheFocusedButtonAndShiftEnterReachesGosFilter) {
  const Window qt{kFromChecked};
  // With characters apart, one press arrives as two events. The key event is left alone so that
  // the system makes the character from it, and the filter runs on the second; filtering on both
  // would run it twice for one Shift+Enter.
  const Window windows{kCharactersApart};
  Check({
      {"Enter clicks Go", qt, Id::Button1, Press(Key::Enter), Click(Id::Button1)},
      {"and Clear", qt, Id::Button2, Press(Key::Enter), Click(Id::Button2)},
      {"and Exit, with characters apart too", windows, Id::Button3, Press(Key::Enter), Click(Id::Button3)},
      {"Shift+Enter: a carriage return for Go's filter, no click", qt, Id::Button1, Press(Key::Enter, kShift),
       Filter('\r', true)},
      {"Ctrl+Enter: a line feed", qt, Id::Button1, Press(Key::Enter, kCtrl), Filter('\n', true)},
      {"Alt+Enter: no character, no click", qt, Id::Button1, Press(Key::Enter, kAlt), Filter(std::nullopt, true)},
      {"a button without a filter clicks nothing with Shift", qt, Id::Button2, Press(Key::Enter, kShift),
       KeyAction{.taken = true}},
      {"characters apart: the key goes on to make its character", windows, Id::Button1, Press(Key::Enter, kShift),
       kLetItHave},
      {"which then reaches the filter", windows, Id::Button1, Typed('\r', kShift), Filter('\r')},
      {"Enter in an edit field clicks nothing", qt, Id::Edit1, Press(Key::Enter), kLetItHave},
      {"nor on an option", Window{kFromChecked, {Id::RadioButton2}}, Id::RadioButton2, Press(Key::Enter), kLetItHave},
      {"Escape does nothing", qt, Id::Button2, Press(Key::Escape), kLetItHave},
      {"on Go, Escape is a character for the filter", qt, Id::Button1, Press(Key::Escape, kNone, 0x1b), Filter('\x1b')},
      {"a digit typed on Go goes to its filter and on", qt, Id::Button1, Typed('7'), Filter('7')},
      {"Space on Go too, and the button presses itself", qt, Id::Button1, Press(Key::Space, kNone, ' '), Filter(' ')},
      {"characters apart: not from the key", windows, Id::Button1, Press(Key::Character, kNone, '7'), Filter('7')},
      {"characters apart: Space's key lets the button be", windows, Id::Button1, Press(Key::Space, kNone, ' '),
       kLetItHave},
      {"a field has no filter", qt, Id::Edit1, Typed('7'), kLetItHave},
  });
}

// The letters come from the captions: m, s and u on the bar for Menu, Service and Update, c, g and
// e in the drop-down for Clear, Go ! and Exit. N7 has no drop-down, so its letter chooses it,
// where m and s open theirs. In an open drop-down a letter works without Alt.
TEST(KeyRules, ThePagesMenuOpensByLetterAndAnswersInItsDropDown) {
  const Window closed{kPage};
  // The first entry, N2, has the focus, so Down leads to N3 and Up wraps round to N4. The rows
  // that pass a focused control as well name the one the focus returns to when the menu closes.
  const Window open{kPage, {}, {}, MenuEntry::N1, MenuEntry::N2};
  Check({
      {"Alt with a bar letter opens its drop-down", closed, Id::Button1, Press(Key::Character, kAlt, 'm'),
       MenuAction(Menu::Open, MenuEntry::N1)},
      {"either case", closed, Id::Edit2, Press(Key::Character, kAlt, 'S'), MenuAction(Menu::Open, MenuEntry::N5)},
      {"a bar entry without one runs", closed, Id::Button1, Press(Key::Character, kAlt, 'u'),
       MenuAction(Menu::Choose, MenuEntry::N7)},
      {"Ctrl+Option with the key's letter, as macOS browsers", closed, Id::Button1,
       Press(Key::Character, kCtrlAlt, U'µ', 'm'), MenuAction(Menu::Open, MenuEntry::N1)},
      {"Ctrl+Alt only where the convention says", Window{KeyboardConvention{.nativeMenu = false}}, Id::Edit1,
       Press(Key::Character, kCtrlAlt, 'm', 'm'), kLetItHave},
      {"no bar letter: Go's filter gets nothing with Alt", closed, Id::Button1, Press(Key::Character, kAlt, 'x'),
       kLetItHave},
      {"a toolkit's own menu answers Alt itself", Window{kFromChecked}, Id::Edit1, Press(Key::Character, kAlt, 'm'),
       kLetItHave},
      {"in the drop-down a letter chooses", open, std::nullopt, Typed('g'), MenuAction(Menu::Choose, MenuEntry::N3)},
      {"with Alt too", open, std::nullopt, Press(Key::Character, kAlt, 'e'), MenuAction(Menu::Choose, MenuEntry::N4)},
      {"Alt with a bar letter opens another", open, std::nullopt, Press(Key::Character, kAlt, 's'),
       MenuAction(Menu::Open, MenuEntry::N5)},
      {"Down to the next entry", open, std::nullopt, Press(Key::Down), MenuAction(Menu::FocusEntry, MenuEntry::N3)},
      {"Up wraps to the last", open, std::nullopt, Press(Key::Up), MenuAction(Menu::FocusEntry, MenuEntry::N4)},
      {"Down with none focused: the first", Window{kPage, {}, {}, MenuEntry::N1}, std::nullopt, Press(Key::Down),
       MenuAction(Menu::FocusEntry, MenuEntry::N2)},
      {"Enter chooses the focused entry", open, std::nullopt, Press(Key::Enter),
       MenuAction(Menu::Choose, MenuEntry::N2)},
      {"Escape closes", open, std::nullopt, Press(Key::Escape), MenuAction(Menu::Close)},
      {"Tab closes and goes on from where the focus returns", open, Id::Edit2, Press(Key::Tab),
       [] {
         // One key with two effects: the drop-down closes, and the focus moves to the stop after
         // Edit2.
         KeyAction a = Focus(Id::Button2);
         a.menu = Menu::Close;
         return a;
       }()},
      {"a letter of no entry does nothing", open, std::nullopt, Typed('q'), kLetItHave},
      {"Ctrl keys are the browser's", open, std::nullopt, Press(Key::Character, kCtrl, 'g'), kLetItHave},
      {"arrows across do not move the window's focus", open, Id::Button1, Press(Key::Right), kLetItHave},
  });
}

// Ctrl with a letter gives the letter's number in the alphabet, whatever its case: m is the 13th,
// which is '\r', and A gives '\x01'. Ctrl and Alt together count as AltGr and leave the character
// as typed, while Alt or Meta alone yields none.
TEST(KeyFilterCharacter, AsWindowsTypesThemWhateverTheToolkit) {
  const struct {
    const char* name;
    KeyPress press;
    std::optional<char> character;
  } cases[] = {
      {"a digit", Typed('5'), '5'},
      {"the separator", Typed(','), ','},
      {"Enter", Press(Key::Enter), '\r'},
      {"Shift+Enter", Press(Key::Enter, kShift), '\r'},
      {"Ctrl+Enter", Press(Key::Enter, kCtrl), '\n'},
      {"Alt+Enter", Press(Key::Enter, kAlt), std::nullopt},
      {"Backspace, named", Press(Key::Backspace), '\b'},
      {"Backspace, typed", Typed('\b'), '\b'},
      {"Ctrl with a letter: its control code", Typed('m', kCtrl), '\r'},
      {"as a toolkit that gives the code itself", Typed('\r', kCtrl), '\r'},
      {"Ctrl with a capital", Typed('A', kCtrl), '\x01'},
      {"AltGr types as typed", Typed('@', kCtrlAlt), '@'},
      {"Alt's letters are the menu's", Typed('1', kAlt), std::nullopt},
      {"Meta's are the system's", Typed('c', kMeta), std::nullopt},
      {"beyond ASCII: none", Typed(U'ж'), std::nullopt},
      {"no character", Press(Key::Other), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyFilterCharacter(c.press), c.character) << c.name;
}

// Shorthand for expected rows: the inner pair is checked first, then tabStop. The order of the
// rows counts, as the vectors are compared element by element.
std::vector<OptionState> States(std::initializer_list<std::pair<Id, std::pair<bool, bool>>> rows) {
  std::vector<OptionState> states;
  for (const auto& [option, state] : rows) states.push_back({option, state.first, state.second});
  return states;
}

TEST(OptionGroups, AClickChecksOnceUnchecksTheGroupAndMovesItsStop) {
  OptionGroups options(OptionTabRule::CheckedOnly);
  for (const OptionState& state : options.States()) EXPECT_FALSE(state.checked || state.tabStop);
  EXPECT_EQ(options.States().size(), 9u);

  OptionGroups::Click click = options.Clicked(Id::RadioButton3);
  EXPECT_TRUE(click.runHandler);
  // `shown` lists all three options of the group, not just those that changed, so a front end can
  // apply it without knowing the earlier state: RadioButton2 is in it although it was unchecked
  // before and after.
  EXPECT_EQ(click.shown, States({{Id::RadioButton1, {false, false}},
                                 {Id::RadioButton2, {false, false}},
                                 {Id::RadioButton3, {true, true}}}));
  click = options.Clicked(Id::RadioButton1);
  EXPECT_TRUE(click.runHandler);
  EXPECT_EQ(click.shown, States({{Id::RadioButton1, {true, true}},
                                 {Id::RadioButton2, {false, false}},
                                 {Id::RadioButton3, {false, false}}}));
  // The checked one again: nothing shown anew, no handler.
  click = options.Clicked(Id::RadioButton1);
  EXPECT_FALSE(click.runHandler);
  EXPECT_TRUE(click.shown.empty());
  // Another group keeps its own state.
  options.Clicked(Id::RadioButton8);
  EXPECT_TRUE(options.IsChecked(Id::RadioButton1));
  EXPECT_TRUE(options.IsChecked(Id::RadioButton8));
  EXPECT_FALSE(options.IsChecked(Id::RadioButton5));
  // A component that is no option raises an exception instead of being ignored.
  EXPECT_THROW(options.Clicked(Id::Button1), Exception);
}

TEST(OptionGroups, ThePagesGroupsStopAtTheirFirstUntilOneIsChecked) {
  OptionGroups options(OptionTabRule::FirstWhenNoneChecked);
  std::set<Id> stops;
  for (const OptionState& state : options.States())
    if (state.tabStop) stops.insert(state.option);
  EXPECT_EQ(stops, (std::set<Id>{Id::RadioButton1, Id::RadioButton4, Id::RadioButton7}));
  const OptionGroups::Click click = options.Clicked(Id::RadioButton5);
  // RadioButton4 gives up the stop it had as the first of its group, so the group keeps exactly
  // one. Just this group is reported; the first group's stop stands, as the next check shows.
  EXPECT_EQ(click.shown, States({{Id::RadioButton4, {false, false}},
                                 {Id::RadioButton5, {true, true}},
                                 {Id::RadioButton6, {false, false}}}));
  EXPECT_TRUE(options.IsTabStop(Id::RadioButton1));
}

TEST(MenuState, TheBarsLettersFromTheStartADropDownsFromItsFirstOpening) {
  MenuState menu;
  EXPECT_TRUE(menu.LettersAssigned(kOnBar));
  EXPECT_EQ(menu.LetterPosition(MenuEntry::N1), 0u);
  EXPECT_EQ(menu.MarkedCaption(MenuEntry::N5), "&Service");
  // The lookup ignores case and stays within one level, so the same letter can serve on the bar
  // and in a drop-down.
  EXPECT_EQ(menu.EntryWithLetter(kOnBar, 'U'), MenuEntry::N7);
  EXPECT_EQ(menu.EntryWithLetter(kOnBar, 'g'), std::nullopt);  // a drop-down's letter, not the bar's
  // Before its first opening a drop-down has no letters.
  EXPECT_FALSE(menu.LettersAssigned(MenuEntry::N1));
  EXPECT_EQ(menu.LetterPosition(MenuEntry::N3), std::nullopt);
  EXPECT_EQ(menu.MarkedCaption(MenuEntry::N3), "Go !");
  EXPECT_EQ(menu.EntryWithLetter(MenuEntry::N1, 'g'), std::nullopt);
  // True on the opening that assigns the letters, so a caller can tell when the marked captions
  // have changed; a later opening gives false.
  EXPECT_TRUE(menu.Opening(MenuEntry::N1));
  EXPECT_FALSE(menu.Opening(MenuEntry::N1));  // once only
  EXPECT_EQ(menu.EntryWithLetter(MenuEntry::N1, 'G'), MenuEntry::N3);
  EXPECT_EQ(menu.Letter(MenuEntry::N4), 'e');
  EXPECT_EQ(menu.MarkedCaption(MenuEntry::N3), "&Go !");
  // The other drop-down still waits for its own.
  EXPECT_EQ(menu.LetterPosition(MenuEntry::N6), std::nullopt);
}

TEST(MenuState, TheBarReadsFromTheRightWhereRightToLeftIsOn) {
  EXPECT_EQ(MenuBarReadingOrder(false), ReadingOrder::LeftToRight);
  EXPECT_EQ(BarEntriesFromLeft(MenuBarReadingOrder(false)),
            (std::vector<MenuEntry>{MenuEntry::N1, MenuEntry::N5, MenuEntry::N7}));
  // The entries are the same and only their order from the left turns round, which puts N1, the
  // first to be read, at the right end.
  EXPECT_EQ(BarEntriesFromLeft(MenuBarReadingOrder(true)),
            (std::vector<MenuEntry>{MenuEntry::N7, MenuEntry::N5, MenuEntry::N1}));
  // A constant, so the setting that turns the bar round does not reach the drop-downs.
  EXPECT_EQ(kDropDownReadingOrder, ReadingOrder::LeftToRight);
}

}  // namespace
}  // namespace stelvaro
