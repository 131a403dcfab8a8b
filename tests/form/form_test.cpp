/*
 * Runs the form's click and key handlers against an in-memory view and checks the tables that
 * describe the controls and the menu. A click goes from a control or menu entry through its row in
 * the definitions to the handler named there; the handler reads its inputs from FakeView and
 * leaves captions, texts, links and close requests there for comparison. The Layout tests need no
 * view, as they compare the tables with themselves and with the roles the calculations use. The
 * Handlers tests depend on the decimal separator: the factor 1,2 reads under the comma and raises
 * EConvertError under the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "form/form1_handlers.h"
#include "form/form_layout.h"
#include "form/links.h"
#include "form/menu_access_letters.h"
#include "form/window_fields.h"

namespace stelvaro {
namespace {

// A window made of maps, which records what the handlers asked of it.
class FakeView final : public FormView {
 public:
  std::map<Component, std::string> texts;
  // Holds an entry just for labels that were written, even with an empty caption, so its size
  // counts the lines written and contains() tells an untouched label from a cleared one. Reading
  // with [] adds an entry, so check sizes before that.
  std::map<Component, std::string> captions;
  std::vector<std::string> links;
  int closes = 0;

  std::string Text(Component edit) const override {
    // A wrong kind of control is reported without stopping the handler, since EXPECT_EQ is not
    // fatal; the call still does its work.
    EXPECT_EQ(Definition(edit).kind, ComponentKind::Edit) << ComponentName(edit);
    const auto found = texts.find(edit);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetText(Component edit, std::string_view text) override {
    EXPECT_EQ(Definition(edit).kind, ComponentKind::Edit) << ComponentName(edit);
    texts[edit] = std::string(text);
  }
  void SetCaption(Component label, std::string_view caption) override {
    EXPECT_EQ(Definition(label).kind, ComponentKind::Label) << ComponentName(label);
    captions[label] = std::string(caption);
  }
  void Close() override { ++closes; }
  void OpenLink(std::string_view address) override { links.emplace_back(address); }
};

// A click as a front end delivers it: through the handler the row names.
void ClickRow(Form1Handlers& handlers, Component component) {
  const ClickHandler click = Definition(component).click;
  // Calling through a null handler would be undefined behaviour. ASSERT_NE returns from this
  // function only, so the calling test goes on after the failure.
  ASSERT_NE(click, nullptr) << ComponentName(component);
  (handlers.*click)();
}
void ClickRow(Form1Handlers& handlers, MenuEntry entry) {
  const ClickHandler click = Definition(entry).click;
  ASSERT_NE(click, nullptr) << ComponentName(entry);
  (handlers.*click)();
}

TEST(AccessLetters, FirstFreeDigitOrLatinLetterPerLevel) {
  struct Case {
    std::vector<std::string_view> captions;
    std::vector<std::string> marked;
  };
  const Case cases[] = {
      {{"Menu", "Service", "Update"}, {"&Menu", "&Service", "&Update"}},
      {{"Clear", "Go !", "Exit"}, {"&Clear", "&Go !", "&Exit"}},
      {{"Save", "Send", "sum"}, {"&Save", "S&end", "s&um"}},  // case is ignored
      {{"Ёлка 2", "Ёж"}, {"Ёлка &2", "Ёж"}},                  // no Latin letter left: none
      {{"A&B", "!!"}, {"&A&&B", "!!"}},                       // own ampersands shown as such
      {{"1st", "1x"}, {"&1st", "1&x"}},
  };
  for (const Case& c : cases) {
    std::string level;
    for (std::string_view caption : c.captions) level += (level.empty() ? "" : " | ") + std::string(caption);
    SCOPED_TRACE(level);
    // The whole level goes in at once, because a letter taken by one caption is not free for the
    // next: in Save, Send, sum the first takes S, Send moves on to e, and sum, its s being taken
    // in either case, gets u.
    const auto positions = AccessLetterPositions(c.captions);
    std::vector<std::string> marked;
    for (std::size_t i = 0; i < c.captions.size(); ++i) marked.push_back(MarkAccessLetter(c.captions[i], positions[i]));
    EXPECT_EQ(marked, c.marked);
  }
}

class Handlers : public ::testing::Test {
 protected:
  // The texts behind the expected numbers: wrist 17 in Edit2, weight 80 in Edit1, then the three
  // factors. Edit3 holds a comma, so it reads only while the handlers use the comma as separator.
  void FillFor80Kilograms() {
    view.texts = {{Component::Edit2, "17"},
                  {Component::Edit1, "80"},
                  {Component::Edit3, "1,2"},
                  {Component::Edit4, "17"},
                  {Component::Edit5, "-497"}};
  }

  FakeView view;
  Form1Handlers handlers{view, ','};
};

TEST(Layout, NamesAreUniqueAndEachRowStandsUnderItsIdentifier) {
  std::set<std::string_view> names{FormName(), MenuBarName()};
  for (const ComponentDefinition& row : FormComponents()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    // Compares addresses, so Definition must hand out the table's own row, not an equal one from
    // elsewhere.
    EXPECT_EQ(&Definition(row.id), &row);
  }
  for (const MenuItemDefinition& item : FormMenu()) EXPECT_TRUE(names.insert(item.name).second) << item.name;
  EXPECT_EQ(ComponentName(Component::label3), "label3");
  EXPECT_EQ(ComponentName(Component::RadioButton4), "RadioButton4");
  EXPECT_EQ(ComponentName(MenuEntry::N7), "N7");
}

// What the front ends can deliver: clicks on buttons, options and the
// picture, typed characters on buttons.
TEST(Layout, HandlersSitOnControlsThatCanRaiseTheirEvents) {
  for (const ComponentDefinition& row : FormComponents()) {
    SCOPED_TRACE(row.name);
    const bool clickable =
        row.kind == ComponentKind::Button || row.kind == ComponentKind::RadioButton || row.kind == ComponentKind::Image;
    // Holds both ways: a clickable kind without a handler fails, and so does a handler on, say, a
    // label or an edit field.
    EXPECT_EQ(row.click != nullptr, clickable);
    EXPECT_TRUE(row.keyPress == nullptr || row.kind == ComponentKind::Button);
  }
}

// Each parent's tab stops are numbered 0, 1, 2... without gaps or repeats,
// so a front end can order them by the number alone.
TEST(Layout, TabOrdersNumberEachParentsStopsFromZero) {
  std::map<std::optional<Component>, std::vector<int>> orders;
  for (const ComponentDefinition& row : FormComponents()) {
    if (row.tabOrder >= 0) orders[row.parent].push_back(row.tabOrder);
  }
  for (auto& [parent, numbers] : orders) {
    std::sort(numbers.begin(), numbers.end());
    // After sorting, number i must stand at index i: 0, 2 fails at index 1 for the gap, and 0, 1,
    // 1 at index 2 for the repeat.
    for (std::size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], static_cast<int>(i));
  }
}

// The roles the table gives are the ones the calculations use the controls
// in: the user types the two measurements, options write the factors, and
// every result line is written.
TEST(Layout, InputsAndResultsAreTheControlsOfTheirRolesEachOnce) {
  // Shared by both loops, so a control that served twice, even once as input and once as result,
  // fails its insert.
  std::set<Component> used;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const auto input = static_cast<Input>(i);
    const Component edit = EditOf(input);
    const bool measured = input == Input::Wrist || input == Input::Weight;
    EXPECT_EQ(Definition(edit).role, measured ? ControlRole::MeasurementField : ControlRole::FactorField);
    EXPECT_TRUE(used.insert(edit).second);
  }
  for (std::size_t i = 0; i < kResultCount; ++i) {
    const Component label = LabelOf(static_cast<Result>(i));
    EXPECT_EQ(Definition(label).role, ControlRole::ResultLine);
    EXPECT_TRUE(used.insert(label).second);
  }
  const auto fieldOrLine = [](const ComponentDefinition& row) {
    return row.role == ControlRole::MeasurementField || row.role == ControlRole::FactorField ||
           row.role == ControlRole::ResultLine;
  };
  // The loops show that each input and result has a control with the right role; the equal count
  // shows that no further row claims one of these roles.
  EXPECT_EQ(std::ranges::count_if(FormComponents(), fieldOrLine), static_cast<long>(used.size()));
  EXPECT_EQ(EditOf(Input::Wrist), Component::Edit2);
  EXPECT_EQ(LabelOf(Result::Wrist), Component::label3);
  EXPECT_EQ(LabelOf(Result::CalorieNorm), Component::Label6);
}

TEST_F(Handlers, GoWritesTheTwelveLinesWithTheSeparatorHandedOver) {
  FillFor80Kilograms();
  ClickRow(handlers, Component::Button1);
  EXPECT_EQ(view.captions.size(), 12u);
  // The numbers agree with 17 * 6.5 = 110.5 for the chest, 80 * 17 * 2.222 = 3021.92 for the daily
  // norm, and that less 497, about 2525, for the new norm.
  EXPECT_EQ(view.captions[Component::label3], "При запястьи 17 см.");
  EXPECT_EQ(view.captions[Component::Label4], "обхват груди составит около 110,5 см.");
  EXPECT_EQ(view.captions[Component::Label10], "Новая норма калорий  2525 ккал");

  handlers.SetDecimalSeparator('.');  // the comma factor no longer reads: the first nutrition line stands
  view.captions.clear();
  view.texts[Component::Edit2] = "17.5";
  try {
    ClickRow(handlers, MenuEntry::N3);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'1,2' is not a valid floating point value");
  }
  EXPECT_EQ(view.captions[Component::Label4], "обхват груди составит около 113.8 см.");
  // The daily norm needs the weight and Edit4 but not the protein factor, so it is written before
  // the unreadable 1,2 is reached.
  EXPECT_EQ(view.captions[Component::Label6], "Ваша норма калорий в сутки 3022 ккал");
  EXPECT_FALSE(view.captions.contains(Component::Label8));
}

// The wrist's error ends the click before the nutrition lines too, although the weight and the
// factors would read.
TEST_F(Handlers, AFailedWristLeavesEveryLineAlone) {
  FillFor80Kilograms();
  view.texts[Component::Edit2] = "x";
  EXPECT_THROW(handlers.Button1Click(), EConvertError);
  EXPECT_TRUE(view.captions.empty());
}

// An overflow goes to the error reporter too, after the lines before it.
TEST_F(Handlers, AnOverflowIsRaisedAfterTheLinesBeforeItNamingItsInputs) {
  FillFor80Kilograms();
  // Weight and Edit4 cancel, 1e300 * 1e-300 = 1, so the daily norm still comes out, as 2,222. The
  // protein is then 1e300 * 1e10 = 1e310, above the largest double of about 1.8e308.
  view.texts[Component::Edit1] = "1e300";
  view.texts[Component::Edit4] = "1e-300";
  view.texts[Component::Edit3] = "1e10";  // the protein is beyond the double range
  try {
    handlers.Button1Click();
    ADD_FAILURE() << "no error";
  } catch (const EOverflow& error) {
    EXPECT_EQ(error.Message(), "Floating point overflow");
    EXPECT_EQ(error.Inputs(), (std::vector<Input>{Input::Weight, Input::ProteinPerKilogram}));
  }
  // Eight body lines and the daily norm; the overflow stops the other three of the twelve.
  EXPECT_EQ(view.captions.size(), 9u);
  EXPECT_EQ(view.captions[Component::Label6], "Ваша норма калорий в сутки 2,222 ккал");
}

TEST_F(Handlers, ShiftEnterOnGoShowsTheBodyOnlyAndOtherKeysAreFiltered) {
  FillFor80Kilograms();
  char key = '\r';
  handlers.Button1KeyPress(key);
  EXPECT_EQ(view.captions.size(), 8u);
  EXPECT_FALSE(view.captions.contains(Component::Label6));

  // Digits, Backspace and the first separator in use pass; the rest is discarded.
  const struct {
    char separator;
    // The filter on the button looks at what Edit1 already holds: a comma passes after 80 but is
    // discarded after 8,0.
    const char* edit1;
    char key;
    char passed;
  } cases[] = {{',', "80", '7', '7'},  {',', "80", '\b', '\b'}, {',', "80", ',', ','},  {',', "8,0", ',', '\0'},
               {',', "80", 'a', '\0'}, {',', "80", '.', '\0'},  {',', "80", ' ', '\0'}, {',', "80", '\x1b', '\0'},
               {'.', "80", '.', '.'},  {'.', "8.0", '.', '\0'}, {'.', "8,0", ',', '\0'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.edit1) + " + " + std::to_string(c.key) + " under " + c.separator);
    handlers.SetDecimalSeparator(c.separator);
    view.texts[Component::Edit1] = c.edit1;
    // A copy, because the handler changes its argument in place: '\0' means the character is
    // discarded.
    char typed = c.key;
    handlers.Button1KeyPress(typed);
    EXPECT_EQ(typed, c.passed);
  }
}

TEST_F(Handlers, EachOptionWritesItsFactorIntoItsGroupsField) {
  const struct {
    Component option;
    Component field;
    const char* text;  // under the point
  } cases[] = {
      {Component::RadioButton1, Component::Edit3, "0.8"},  {Component::RadioButton2, Component::Edit3, "1.2"},
      {Component::RadioButton3, Component::Edit3, "1.7"},  {Component::RadioButton4, Component::Edit4, "16"},
      {Component::RadioButton5, Component::Edit4, "17"},   {Component::RadioButton6, Component::Edit4, "18"},
      {Component::RadioButton7, Component::Edit5, "-985"}, {Component::RadioButton8, Component::Edit5, "-497"},
      {Component::RadioButton9, Component::Edit5, "314"},
  };
  handlers.SetDecimalSeparator('.');
  for (const auto& c : cases) {
    SCOPED_TRACE(ComponentName(c.option));
    // Cleared so that comparing the whole map also proves that the option wrote to no other field.
    view.texts.clear();
    ClickRow(handlers, c.option);
    EXPECT_EQ(view.texts, (std::map<Component, std::string>{{c.field, c.text}}));
  }
}

TEST_F(Handlers, ClearEmptiesTheMeasurementsAndLinesButKeepsTheFactors) {
  FillFor80Kilograms();
  handlers.Button1Click();
  ClickRow(handlers, MenuEntry::N2);
  EXPECT_EQ(view.texts[Component::Edit1], "");
  EXPECT_EQ(view.texts[Component::Edit2], "");
  EXPECT_EQ(view.texts[Component::Edit3], "1,2");
  EXPECT_EQ(view.texts[Component::Edit4], "17");
  EXPECT_EQ(view.texts[Component::Edit5], "-497");
  EXPECT_EQ(view.captions.size(), 12u);
  for (const auto& [label, caption] : view.captions) EXPECT_EQ(caption, "") << ComponentName(label);
  // Without this the twelve captions left by the menu entry would hide a Clear button that writes
  // nothing.
  view.captions.clear();
  ClickRow(handlers, Component::Button2);
  EXPECT_EQ(view.captions.size(), 12u);
}

TEST_F(Handlers, ExitClosesAndTheLinksOpenTheirAddresses) {
  ClickRow(handlers, Component::Button3);
  ClickRow(handlers, MenuEntry::N4);
  EXPECT_EQ(view.closes, 2);
  ClickRow(handlers, MenuEntry::N6);
  ClickRow(handlers, Component::Image1);
  ClickRow(handlers, MenuEntry::N7);
  EXPECT_EQ(view.links, (std::vector<std::string>{std::string(kAuthorMailLink), std::string(kHomePageLink),
                                                  std::string(kProductPageLink)}));
  EXPECT_TRUE(view.texts.empty());
  EXPECT_TRUE(view.captions.empty());
}

}  // namespace
}  // namespace stelvaro
