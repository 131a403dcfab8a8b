// The touch arrangement: every control but the factor fields placed once,
// in the order a person follows, and Tab going the same way.
#include "form/touch_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "form/keyboard_convention.h"
#include "form/option_groups.h"
#include "form/tab_order.h"

namespace stelvaro {
namespace {

using Id = Component;

TEST(TouchArrangement, EveryControlOnTheWindowButTheFactorFieldsOnce) {
  for (const ComponentDefinition& definition : FormComponents()) {
    // Only controls without a parent, those straight on the window, are looked up. An option
    // inside a panel has a parent and is skipped.
    if (definition.parent) continue;
    SCOPED_TRACE(definition.name);
    // Counted, not just found, so a control placed twice gives 2 and fails just as one left out
    // does.
    const auto places = std::count_if(TouchArrangement().begin(), TouchArrangement().end(),
                                      [&](const TouchPlace& place) { return place.component == definition.id; });
    const bool factorField = definition.id == Id::Edit3 || definition.id == Id::Edit4 || definition.id == Id::Edit5;
    EXPECT_EQ(places, factorField ? 0 : 1);
    EXPECT_EQ(InTouchArrangement(definition.id), !factorField);
  }
}

TEST(TouchArrangement, MeasurementsThenOptionsThenGoWithClearAndExitThenResults) {
  std::vector<TouchGroup> groups;
  // Runs of the same group fold into one entry, so a group that came back later would show up
  // twice: Options, Commands, Options would leave three entries. The comparison thus checks that
  // each group is unbroken as well as their order.
  for (const TouchPlace& place : TouchArrangement())
    if (groups.empty() || groups.back() != place.group) groups.push_back(place.group);
  EXPECT_EQ(groups, (std::vector{TouchGroup::Banner, TouchGroup::Measurement, TouchGroup::Options, TouchGroup::Commands,
                                 TouchGroup::Results}));
  // Each prompt right over what it asks for, the three commands in one band, Go first.
  const auto bandOf = [](Component c) {
    // The result is dereferenced unchecked, so pass only a component that has a place; Edit3 to
    // Edit5 have none. The two calls must also hand out the same container, or begin and end would
    // not belong together.
    return std::find_if(TouchArrangement().begin(), TouchArrangement().end(),
                        [c](const TouchPlace& p) { return p.component == c; })
        ->band;
  };
  for (const auto& [prompt, asked] : {std::pair{Id::Label1, Id::Edit2},
                                      {Id::Label7, Id::Edit1},
                                      {Id::Label11, Id::Panel3},
                                      {Id::Label12, Id::Panel4},
                                      {Id::Label13, Id::Panel5}})
    EXPECT_EQ(bandOf(prompt) + 1, bandOf(asked)) << ComponentName(prompt);
  // With the two equalities below, a count of three leaves no room in the band for a fourth
  // control. Which of the three comes first shows in the tab order test.
  EXPECT_EQ(ControlsInBand(bandOf(Id::Button1)), 3);
  EXPECT_EQ(bandOf(Id::Button2), bandOf(Id::Button1));
  EXPECT_EQ(bandOf(Id::Button3), bandOf(Id::Button1));
  EXPECT_EQ(TouchColumns(), 3);
}

TEST(TouchArrangement, TargetsAFingertipBothWaysTextNothing) {
  const Size finger{kTouchTargetSize, kTouchTargetSize};
  for (const auto& [component, least] : {std::pair{Id::Button1, finger},
                                         {Id::Edit2, finger},
                                         {Id::RadioButton7, finger},
                                         {Id::Image1, finger},
                                         {Id::Label1, Size{}},
                                         {Id::Panel1, Size{}}})
    EXPECT_EQ(TouchMinimumSize(component), least) << ComponentName(component);
  // Lower bounds, not exact values: either constant may grow without touching this test.
  EXPECT_GE(kTouchTargetSize, 44);
  EXPECT_GE(kTouchMinimumFontPixels, 16);
}

TEST(TouchArrangement, TabFollowsTheVisualOrderPastTheFactorFields) {
  // The order also lists panels, which are no stops; the predicate given to NextTabStop passes
  // over them. The factor fields must be missing from the list itself, since IsTabStop accepts an
  // edit such as Edit5.
  const std::vector<Component> order = TouchTabOrder();
  EXPECT_EQ(order,
            (std::vector{Id::Image1,       Id::Edit2,        Id::Edit1,        Id::Panel3,       Id::RadioButton1,
                         Id::RadioButton2, Id::RadioButton3, Id::Panel4,       Id::RadioButton4, Id::RadioButton5,
                         Id::RadioButton6, Id::Panel5,       Id::RadioButton7, Id::RadioButton8, Id::RadioButton9,
                         Id::Button1,      Id::Button2,      Id::Button3,      Id::Panel1,       Id::Panel2}));
  // A browser's convention: the banner a stop, a group's first option while
  // none is checked. Tab from the top visits what the eye does, in order.
  const KeyboardConvention page{.optionTabStops = OptionTabRule::FirstWhenNoneChecked, .bannerTakesFocus = true};
  OptionGroups options(page.optionTabStops);
  // Starts outside the order and takes ten steps for nine stops, so the last entry shows the wrap
  // to the banner. The options are captured by reference, so a second walk sees what was clicked
  // in between.
  const auto walk = [&] {
    std::vector<Component> visited;
    std::optional<Component> at;
    for (int i = 0; i < 10; ++i)
      visited.push_back(*(at = NextTabStop(order, at, true, [&](Component c) { return IsTabStop(c, options, page); })));
    return visited;
  };
  EXPECT_EQ(walk(), (std::vector{Id::Image1, Id::Edit2, Id::Edit1, Id::RadioButton1, Id::RadioButton4, Id::RadioButton7,
                                 Id::Button1, Id::Button2, Id::Button3, Id::Image1}));
  // Checking the middle option of each group moves the group's stop from its first option to the
  // checked one; the number of stops stays the same.
  for (const Id option : {Id::RadioButton2, Id::RadioButton5, Id::RadioButton8}) options.Clicked(option);
  EXPECT_EQ(walk(), (std::vector{Id::Image1, Id::Edit2, Id::Edit1, Id::RadioButton2, Id::RadioButton5, Id::RadioButton8,
                                 Id::Button1, Id::Button2, Id::Button3, Id::Image1}));
  // The design's convention: the banner no stop; Shift+Tab wraps back.
  const KeyboardConvention design{};
  // Going back from Edit2 meets Image1, refused under this convention, then wraps to the end and
  // passes Panel2 and Panel1 before it reaches Button3.
  EXPECT_EQ(NextTabStop(order, Id::Edit2, false, [&](Component c) { return IsTabStop(c, options, design); }),
            Id::Button3);
}

TEST(TouchArrangement, ResultLinesReadFromTheTopOfEachResultsPanel) {
  // The order is not that of the numbers: Label6 comes after Label19.
  EXPECT_EQ(ResultLines(), (std::vector{Id::label3, Id::Label4, Id::Label14, Id::Label15, Id::Label16, Id::Label17,
                                        Id::Label18, Id::Label19, Id::Label6, Id::Label8, Id::Label9, Id::Label10}));
  EXPECT_TRUE(IsResultLine(Id::Label10));
  // Being a label is not enough, as Label1 is a prompt, and neither is sitting in a panel, as
  // RadioButton1 does.
  EXPECT_FALSE(IsResultLine(Id::Label1));
  EXPECT_FALSE(IsResultLine(Id::RadioButton1));
}

}  // namespace
}  // namespace stelvaro
