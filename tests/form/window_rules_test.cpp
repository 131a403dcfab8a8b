// The rules every front end's window follows, without any toolkit: the
// keyboard's way through it, stacking, scaling, the menu's letters, label
// sizes, readable colours, the frame's place on the screen, the error box's
// texts and the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "calc/error_text.h"
#include "calc/errors.h"
#include "form/application_title.h"
#include "form/box_text.h"
#include "form/colours.h"
#include "form/content_extent.h"
#include "form/fatal_error_text.h"
#include "form/frame_placement.h"
#include "form/label_size.h"
#include "form/menu_levels.h"
#include "form/scaling.h"
#include "form/stacking.h"
#include "form/tab_order.h"

namespace stelvaro {
namespace {

using Id = Component;

// Lets a failed comparison of orders print names. The views own no text, so what ComponentName
// refers to has to outlive the vector.
std::vector<std::string_view> Names(const std::vector<Component>& components) {
  std::vector<std::string_view> names;
  for (const Component component : components) names.push_back(ComponentName(component));
  return names;
}

TEST(TabOrder, DepthFirstByTabOrderWithEachPanelsChildrenAfterIt) {
  // Panels are listed although they are no tab stops, because the order and the choice of stops
  // are separate: IsTabStop sorts them out later. Labels and the banner are not in this default
  // order at all.
  const std::vector<std::string_view> expected = {
      "Button1",      "Edit2",        "Button2",      "Panel1",       "Button3",      "Panel2",
      "Edit1",        "Edit3",        "Edit4",        "Edit5",        "Panel3",       "RadioButton1",
      "RadioButton2", "RadioButton3", "Panel4",       "RadioButton4", "RadioButton5", "RadioButton6",
      "Panel5",       "RadioButton7", "RadioButton8", "RadioButton9"};
  EXPECT_EQ(Names(TabOrder()), expected);
}

TEST(TabOrder, ButtonsAndFieldsAreStopsAnOptionAsItsGroupSays) {
  // Under CheckedOnly a group's one stop is its checked option, so the click on RadioButton5 is
  // what makes it a stop below and leaves RadioButton4 none.
  OptionGroups options(OptionTabRule::CheckedOnly);
  options.Clicked(Id::RadioButton5);
  const KeyboardConvention design;
  const KeyboardConvention banner{.bannerTakesFocus = true};
  const struct {
    Id component;
    // Held by reference, so both conventions have to be declared before the table and live as long
    // as it does.
    const KeyboardConvention& convention;
    bool stop;
  } cases[] = {{Id::Button1, design, true},       {Id::Edit1, design, true},        {Id::Edit5, design, true},
               {Id::RadioButton4, design, false}, {Id::RadioButton5, design, true}, {Id::Panel3, design, false},
               {Id::Label1, design, false},       {Id::Image1, design, false},      {Id::Image1, banner, true}};
  for (const auto& c : cases)
    EXPECT_EQ(IsTabStop(c.component, options, c.convention), c.stop) << ComponentName(c.component);
  EXPECT_EQ(Names(OptionGroupOf(Id::RadioButton8)),
            (std::vector<std::string_view>{"RadioButton7", "RadioButton8", "RadioButton9"}));
  // The banner, where it takes the focus, comes after everything else.
  const std::vector<Component> withBanner = TabOrder(banner);
  EXPECT_EQ(withBanner.back(), Id::Image1);
  // Letting the banner take the focus only appends it; the order of the others must not change.
  EXPECT_EQ(std::vector<Component>(withBanner.begin(), withBanner.end() - 1), TabOrder());
}

TEST(TabOrder, TabAndShiftTabGoToTheNextUsableStopWrapping) {
  // A handful of stops out of the whole order, so that most steps have something to skip: from
  // Edit1 forward, the search passes Edit3 to Edit5 and all panels and options before it wraps to
  // Button1.
  const std::set<Id> stops = {Id::Button1, Id::Edit2, Id::Button2, Id::Button3, Id::Edit1};
  const auto usable = [&](Component c) { return stops.contains(c); };
  const std::vector<Component> order = TabOrder();
  const struct {
    const char* name;
    std::optional<Id> from;
    bool forward;
    std::optional<Id> to;
  } cases[] = {
      {"forward", Id::Edit2, true, Id::Button2},
      {"past what is no stop", Id::Button2, true, Id::Button3},
      {"wraps forward", Id::Edit1, true, Id::Button1},
      {"wraps backward", Id::Button1, false, Id::Edit1},
      {"from outside: the first", std::nullopt, true, Id::Button1},
      {"from outside backwards: the last", std::nullopt, false, Id::Edit1},
  };
  for (const auto& c : cases) EXPECT_EQ(NextTabStop(order, c.from, c.forward, usable), c.to) << c.name;
  // With no stop anywhere the search has to end after one round and report nothing, not return the
  // control it started from.
  EXPECT_EQ(NextTabStop(order, Id::Button1, true, [](Component) { return false; }), std::nullopt);
  // Another arrangement's order is followed as given.
  const std::vector<Component> other = {Id::Edit2, Id::Edit1, Id::Button1};
  EXPECT_EQ(NextTabStop(other, Id::Edit1, true, usable), Id::Button1);
  EXPECT_EQ(NextTabStop(other, Id::Edit2, false, usable), Id::Button1);
  // An empty order gives nothing, even though the predicate would accept some components.
  EXPECT_EQ(NextTabStop({}, std::nullopt, true, usable), std::nullopt);
}

// Arrow keys move among the children of one parent, unlike Tab, which runs through the whole
// order. So RadioButton3 wraps to RadioButton1 and does not go on to Panel4, and on the window a
// panel can be the target although Tab would pass it.
TEST(ArrowTarget, NextOrPreviousUsableWindowedSiblingWrapping) {
  const auto all = [](Component) { return true; };
  const struct {
    const char* name;
    Id from;
    bool forward;
    // In the last row RadioButton7 itself is usable, yet the result is empty: the starting control
    // does not count as a target.
    std::set<Id> unusable;
    std::optional<Id> to;
  } cases[] = {
      {"within a group", Id::RadioButton1, true, {}, Id::RadioButton2},
      {"wraps forward", Id::RadioButton3, true, {}, Id::RadioButton1},
      {"wraps backward", Id::RadioButton4, false, {}, Id::RadioButton6},
      {"on the window, panels included", Id::Button3, true, {}, Id::Panel2},
      {"skips what cannot take the focus", Id::RadioButton7, true, {Id::RadioButton8}, Id::RadioButton9},
      {"nothing usable", Id::RadioButton7, true, {Id::RadioButton8, Id::RadioButton9}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ArrowTarget(c.from, c.forward, [&](Component k) { return !c.unusable.contains(k); }), c.to);
  }
  EXPECT_EQ(ArrowTarget(Id::Label1, true, all), std::nullopt);  // a label never has the focus
}

// OnArrival checks an unchecked option that the arrow reaches. FromChecked does so only when the
// control left behind was checked, so arriving from a panel or an unchecked option moves the focus
// alone. A target that is no option, such as Edit2, is left as it is.
TEST(ArrowChecks, EachToolkitsConventionForOptions) {
  const struct {
    ArrowOptionRule rule;
    Id from;
    bool fromChecked;
    Id to;
    bool toChecked, checks;
  } cases[] = {
      {ArrowOptionRule::OnArrival, Id::RadioButton1, false, Id::RadioButton2, false, true},
      {ArrowOptionRule::OnArrival, Id::RadioButton1, false, Id::RadioButton2, true, false},
      {ArrowOptionRule::OnArrival, Id::Button1, false, Id::Edit2, false, false},
      {ArrowOptionRule::FromChecked, Id::RadioButton1, true, Id::RadioButton2, false, true},
      {ArrowOptionRule::FromChecked, Id::RadioButton1, false, Id::RadioButton2, false, false},
      {ArrowOptionRule::FromChecked, Id::Panel3, false, Id::RadioButton1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ComponentName(c.from)) + " -> " + std::string(ComponentName(c.to)));
    EXPECT_EQ(ArrowChecks(c.rule, c.from, c.fromChecked, c.to, c.toChecked), c.checks);
  }
}

TEST(StackingOrder, WindowlessKindsUnderEveryWindowedOneEachInCreationOrder) {
  const std::vector<Component> order = StackingOrder();
  // Asserted, not expected, because the lines below dereference the first element and the first
  // windowed one.
  ASSERT_EQ(order.size(), kComponentCount);
  const auto firstWindowed = std::ranges::find_if(order, [](Component c) { return IsWindowed(Definition(c).kind); });
  // Everything from the first windowed component on must be windowed; one windowless component
  // among them would be painted over controls it belongs under.
  EXPECT_TRUE(std::all_of(firstWindowed, order.end(), [](Component c) { return IsWindowed(Definition(c).kind); }));
  const auto creation = [](Component c) { return IndexOf(c); };
  // The empty braces keep the default less-than, so that the creation index can be passed as the
  // projection. Each half is checked by itself, since the order starts again at the border between
  // them.
  EXPECT_TRUE(std::ranges::is_sorted(order.begin(), firstWindowed, {}, creation));
  EXPECT_TRUE(std::ranges::is_sorted(firstWindowed, order.end(), {}, creation));
  EXPECT_EQ(ComponentName(order.front()), "Label1");
  EXPECT_EQ(ComponentName(*firstWindowed), "Button1");
}

TEST(Scaling, FontsFollowTheScreenPlacesTheMeasuredTextHeight) {
  EXPECT_EQ(MulDiv(7, 3, 2), 11);  // 10.5: halves away from zero
  EXPECT_EQ(MulDiv(-7, 3, 2), -11);
  // 2^30 times 4 is 2^32, more than a 32-bit int holds, so the product has to be formed in a wider
  // type before the division.
  EXPECT_EQ(MulDiv(1 << 30, 4, 8), 1 << 29);  // no overflow in the product
  // The expected heights agree with 11 * pixelsPerInch / 96, halves rounded up: 120 gives 13.75
  // and so 14, 144 gives 16.5 and so 17.
  const struct { int pixelsPerInch, fontHeight; } fonts[] = {{96, 11}, {120, 14}, {144, 17}, {192, 22}};
  for (const auto& f : fonts) EXPECT_EQ(WindowFontPixelHeight(f.pixelsPerInch), f.fontHeight) << f.pixelsPerInch;
  EXPECT_EQ(OwnFontPixelHeight(16), 14);

  const struct {
    Id component;
    // The 99 in the rows at the design height shows that the value is ignored there: if it were
    // used, Edit2 would be 107 pixels high instead of 21.
    int textHeight, editFontHeight;
    Rect place;
  } places[] = {
      {Id::Button1, 13, 99, {432, 280, 507, 305}},  // as designed: even an edit keeps its height
      {Id::Edit2, 13, 99, {8, 8, 49, 29}},
      {Id::Button1, 16, 18, {532, 345, 624, 375}},
      {Id::Edit2, 16, 18, {10, 10, 60, 36}},  // as high as its font and 8
      {Id::RadioButton5, 20, 22, {172, 12, 322, 38}},
  };
  // Each edge is scaled by itself, not the position plus a scaled size. Button1's bottom is 305 *
  // 16 / 13 = 375.4, so 375; its top of 345 plus a height of 25 * 16 / 13, rounded to 31, would
  // end at 376.
  for (const auto& p : places) {
    SCOPED_TRACE(std::string(ComponentName(p.component)) + " at " + std::to_string(p.textHeight));
    EXPECT_EQ(PlaceOf(Definition(p.component), p.textHeight, p.editFontHeight), p.place);
  }
}

TEST(MenuLevels, TheBarHoldsItsEntriesAndTheirDropDownsTheRest) {
  // kOnBar takes the place of a parent entry and asks for the bar itself.
  EXPECT_EQ(EntriesOf(kOnBar), (std::vector<MenuEntry>{MenuEntry::N1, MenuEntry::N5, MenuEntry::N7}));
  EXPECT_EQ(EntriesOf(MenuEntry::N1), (std::vector<MenuEntry>{MenuEntry::N2, MenuEntry::N3, MenuEntry::N4}));
  EXPECT_TRUE(HasEntries(MenuEntry::N5));
  // N7 stands on the bar but has no entries, so a front end must ask before it gives a bar entry a
  // drop-down.
  EXPECT_FALSE(HasEntries(MenuEntry::N7));
  EXPECT_TRUE(LettersAtBuild(kOnBar));
  EXPECT_FALSE(LettersAtBuild(MenuEntry::N1));
}

TEST(LabelSize, AnEmptyCaptionMeasuresAsABlankAtTheLinesHeight) {
  // Only an empty caption is replaced, so that measuring it still yields a line's height; any
  // other text has to pass through unchanged.
  EXPECT_EQ(MeasuredCaption(""), " ");
  EXPECT_EQ(MeasuredCaption("При запястьи 17 см."), "При запястьи 17 см.");
  EXPECT_EQ(LabelSize(120, 13), (Size{120, 13}));
}

TEST(Colours, PanelsFollowTheSchemeButSilverStays) {
  // All six colours differ, so returning the wrong member of the scheme cannot match by chance.
  const SchemeColours dark{{0x31, 0x36, 0x3B}, {0x20, 0x20, 0x20}, {0xFC, 0xFC, 0xFC},
                           {0x10, 0x10, 0x10}, {0x50, 0x50, 0x50}, {0x00, 0x00, 0x00}};
  EXPECT_EQ(PanelColour(Colour::Silver, dark), kSilver);
  EXPECT_EQ(PanelColour(Colour::InfoBk, dark), dark.infoBk);
  // Inherited ends at the same colour as BtnFace; a panel without a colour of its own shows the
  // window's face.
  EXPECT_EQ(PanelColour(Colour::Inherited, dark), dark.btnFace);
  EXPECT_EQ(PanelColour(Colour::BtnFace, dark), dark.btnFace);
}

TEST(Colours, TextTakesTheSchemesColourWhereReadableElseBlackOrWhite) {
  EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({0xF1, 0xF1, 0xF1}, kSilver), 1.61, 0.01);
  // A text colour that falls short is replaced by black or white, whichever stands out more. On
  // silver black reaches about 11.5 : 1 and white 1.8 : 1; on 0x101010 it is about 1.1 for black
  // and 19 for white.
  const struct {
    const char* name;
    Rgb text, background, shown;
  } cases[] = {
      {"light text on silver", {0xF1, 0xF1, 0xF1}, kSilver, kBlack},
      {"a high-contrast scheme's white on silver", kWhite, kSilver, kBlack},
      {"navy is readable: kept", {0x00, 0x00, 0x80}, kSilver, {0x00, 0x00, 0x80}},
      {"3.9 : 1 falls short", {0x59, 0x59, 0x59}, kSilver, kBlack},
      {"light text on a dark face: kept", {0xFC, 0xFC, 0xFC}, {0x31, 0x36, 0x3B}, {0xFC, 0xFC, 0xFC}},
      {"too dark even for black", {0x20, 0x20, 0x20}, {0x10, 0x10, 0x10}, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadableTextColour(c.text, c.background), c.shown);
    // The replacement has to meet the minimum too. For any background the ratios of black and
    // white multiply to 21, so the better one is at least about 4.58; a minimum raised above that
    // could not be kept everywhere.
    EXPECT_GE(ContrastRatio(ReadableTextColour(c.text, c.background), c.background), kMinimumTextContrast);
  }
}

TEST(Colours, TheCheckedMarkStandsOutFromItsDiscAndThePanel) {
  // The dot has to stand out from both the disc and the panel, and if either fails the pair is
  // replaced together. In the second row the pale dot is clear on its dark disc but not on silver;
  // in the third it is the other way round.
  const struct {
    const char* name;
    Rgb dot, disc, panel;
    OptionMarkColours shown;
  } cases[] = {
      {"a light scheme: kept", kBlack, kWhite, kSilver, {kBlack, kWhite}},
      {"a dark scheme's pale dot in a dark disc", {0xFC, 0xFC, 0xFC}, {0x23, 0x26, 0x29}, kSilver, {kBlack, kWhite}},
      {"readable dot, disc too close", kBlack, {0x30, 0x30, 0x30}, kSilver, {kBlack, kWhite}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OptionMarkColours mark = ReadableOptionMark(c.dot, c.disc, c.panel);
    EXPECT_EQ(mark, c.shown);
    EXPECT_GE(ContrastRatio(mark.dot, mark.disc), kMinimumMarkContrast);
    EXPECT_GE(ContrastRatio(mark.dot, c.panel), kMinimumMarkContrast);
  }
}

TEST(BoxText, ALongTextKeepsItsStartAndEndBetweenWholeCharacters) {
  const std::string a(600, 'a'), b(600, 'b');
  EXPECT_EQ(ElideMiddleForBox(std::string(1000, 'x')), std::string(1000, 'x'));
  // The default limit is 1000 characters, half from each end. The ellipsis is not counted, so the
  // result has 1001.
  EXPECT_EQ(ElideMiddleForBox(a + b), a.substr(0, 500) + "…" + b.substr(0, 500));
  EXPECT_EQ(ElideMiddleForBox(a + b, 10), "aaaaa…bbbbb");
  // Characters, not bytes: a Cyrillic text is cut after as many letters.
  std::string cyrillic;
  // Each of these letters takes two bytes; a cut after five bytes would split the third letter.
  for (int i = 0; i < 12; ++i) cyrillic += "ж";
  EXPECT_EQ(ElideMiddleForBox(cyrillic, 10), "жжжжж…жжжжж");
  // A letter with its accent, at either cut, stays whole: the cut moves past it.
  const std::string accented = "e\u0301";
  // Twenty letters on the far side make every text longer than the limit of 10, so each row is
  // really cut. Keeping an accent with its letter can take a side over its five: in the second row
  // the start is four letters, the e and its accent, six code points.
  const struct {
    const char* name;
    std::string text, shown;
  } cases[] = {
      {"four bytes are one character", "aaaa\U0001F600" + std::string(20, 'b'), "aaaa\U0001F600…bbbbb"},
      {"an accent at the first cut", "aaaa" + accented + std::string(20, 'b'), "aaaa" + accented + "…bbbbb"},
      {"an accent at the second cut", std::string(20, 'a') + accented + "bbbb", "aaaaa…" + accented + "bbbb"},
      {"bytes that are no UTF-8 count one each", std::string(20, '\xff'), "\xff\xff\xff\xff\xff…\xff\xff\xff\xff\xff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ElideMiddleForBox(c.text, 10), c.shown);
  }
}

TEST(BoxText, LongWordsBreakAfterEveryLimitOfCharacters) {
  // "floating" has exactly 8 characters and gets no break: one goes in only when the word
  // continues past the limit.
  EXPECT_EQ(AllowBreaksInLongWords("'abc' is not a valid floating point value.", "|", 8),
            "'abc' is not a valid floating point value.");
  // Counting starts again at a space. The ten letters break after 4 and 8, and "klmn", a full 4,
  // stays whole.
  EXPECT_EQ(AllowBreaksInLongWords("abcdefghij klmn", "|", 4), "abcd|efgh|ij klmn");
  EXPECT_EQ(AllowBreaksInLongWords("abc\U0001F600d", "|", 4), "abc\U0001F600|d");
  EXPECT_EQ(AllowBreaksInLongWords("abcd\u0301e", "|", 4), "abcd\u0301|e");  // the accent stays on its letter
  EXPECT_EQ(AllowBreaksInLongWords("жжжжжж", kLineBreak, 4), "жжжж\nжж");
}

// Characters of UTF-8 text: every byte but the continuing ones.
std::size_t Characters(std::string_view text) {
  // A continuing byte has 10 as its top two bits, which the mask picks out. "ж" is 0xD0 0xB6, and
  // only the first of the two is counted. A combining accent would count as a character of its
  // own.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Gives one piece more than there are marks, so text without a mark comes back as a single piece,
// and a mark at the end or two in a row leave an empty one. The mark must not be empty: the search
// would then find it at the same place again and not advance.
std::vector<std::string> SplitAt(std::string_view text, std::string_view mark) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(mark, at);
    pieces.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return pieces;
    at = next + mark.size();
  }
}

// Undoes SplitAt for the same mark: marks go between the pieces, not before the first or after the
// last.
std::string Joined(const std::vector<std::string>& pieces, std::string_view mark) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) text.append(i == 0 ? "" : mark).append(pieces[i]);
  return text;
}

// The string constructor can repeat only a single char, and a Cyrillic letter is two.
std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(BoxText, TheBoxBreaksTheStartAndTheEndEachOnItsOwnAndAfterTheEllipsis) {
  // Quoted as the message quotes a field.
  const auto quoted = [](std::string_view field) {
    std::string message = "'";
    return message.append(field).append("' is not a valid floating point value.");
  };
  const struct {
    const char* name;
    std::string message;
    // True where the kept end begins with a word longer than a line. The "words" row has a space
    // after every nine letters, so the end's first line cannot be expected to be full.
    bool endIsOneWord = true;
  } cases[] = {
      {"digits", quoted(std::string(1200, '7'))},
      {"Cyrillic letters", quoted(Repeated("ж", 1500))},
      {"words", Repeated("seventeen ", 150), false},
      // The start's last piece one short of the limit, then exactly at it:
      // "…" still fits on its line, then it goes to the next one.
      {"start ending a character short of a line", std::string(436, 'a').append(" ").append(700, '7')},
      {"start ending on a full line", std::string(435, 'a').append(" ").append(700, '7')},
  };
  // How the last two rows reach the border: the start keeps 500 characters. After 436 letters and
  // a space, 63 digits are left and the ellipsis makes a run of 64, still within the limit. After
  // 435 letters there are 64 digits, and the ellipsis would be the 65th, so it moves down a line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown = BoxDisplayText(c.message, kLineBreak);
    const std::vector<std::string> lines = SplitAt(shown, kLineBreak);
    // No run the box cannot break is longer than a word limit.
    for (const std::string& line : lines)
      for (const std::string& word : SplitAt(line, " ")) EXPECT_LE(Characters(word), kBoxWordLimit) << word;
    const auto withEllipsis = std::ranges::find_if(lines, [](const std::string& line) { return line.ends_with("…"); });
    // Both checks stop the test at once, because the line after the ellipsis is dereferenced
    // further down. The second also shows that a break follows the ellipsis.
    ASSERT_NE(withEllipsis, lines.end());
    ASSERT_NE(withEllipsis + 1, lines.end());
    // Nothing but the breaks added: the box shows the elided message.
    std::string joined;
    for (const std::string& line : lines) joined += line;
    EXPECT_EQ(joined, ElideMiddleForBox(c.message));
    // The end's first line is a full one when the end is one long word.
    if (c.endIsOneWord) {
      // A full line here means that counting began anew after the ellipsis; if it ran on from the
      // start's last piece, this line would come out shorter.
      EXPECT_EQ(Characters(*(withEllipsis + 1)), kBoxWordLimit);
    }
    // An invisible break takes the same places.
    EXPECT_EQ(BoxDisplayText(c.message, kInvisibleBreak), Joined(lines, kInvisibleBreak));
  }
  EXPECT_EQ(BoxDisplayText("short", kInvisibleBreak), "short");
  // Exactly 1000 characters are broken into lines but not elided.
  EXPECT_EQ(BoxDisplayText(std::string(1000, '7'), kLineBreak).find("…"), std::string::npos);
}

TEST(ApplicationTitle, FileNameCutAtTheFirstFullStopWithTheRestInLowerCase) {
  // Lower case of ASCII only, standing in for the system's.
  const LowerCase lower = [](std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lowered;
  };
  // The folder is dropped first, then the name is cut: "/x.y/my.tool.exe" becomes "my.tool.exe"
  // and then "my", so a full stop in a folder does no harm. The first character keeps its case and
  // is not raised, which is why "my" stays as it is; a name that begins with a full stop leaves an
  // empty title.
  const struct {
    const char* path;
    const char* separators;
    const char* title;
  } cases[] = {
      {"/usr/libexec/stelvaro/Stelvaro", "/", "Stelvaro"},
      {"/opt/CALC.EXE", "/", "Calc"},
      {"/x.y/my.tool.exe", "/", "my"},
      {"MyTool.EXE", "/", "Mytool"},
      {"/bin/.hidden", "/", ""},
      {"C:\\Programs\\CALC.EXE", "\\/", "Calc"},
      {"C:/Programs/Stelvaro.exe", "\\/", "Stelvaro"},
      {"C:\\a/b\\ZZ", "/", "b\\zz"},  // only the system's separators count
      {"/bin/ЖУК", "/", "ЖУК"},       // the first character whole, whatever its bytes
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.path, c.separators, lower), c.title) << c.path;
  // The title stops at 255 characters, however long the file name is.
  EXPECT_EQ(ApplicationTitle(std::string(300, 'a'), "/", lower).size(), 255u);
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "ж";
  EXPECT_EQ(ApplicationTitle(cyrillic, "/", lower).size(), 255u * 2);  // 255 characters, not bytes
}

TEST(FitFrameOnScreen, KeepsTheDesignedPlaceWhereItFitsElseMovesTheLeast) {
  // Left, top, width, height, as a screen's geometry is given.
  const auto rect = [](int left, int top, int width, int height) {
    // Rect holds edges, not sizes, so the width and height are added to the corner here.
    return Rect{left, top, left + width, top + height};
  };
  // Its right edge is 990 and its bottom 403, which is why a 990 by 403 screen is the smallest
  // that leaves it in place.
  const Rect designed = rect(375, 30, 615, 373);
  // A frame that sticks out moves just until its edge meets the screen's: 960 - 615 = 345 from the
  // left, 380 - 373 = 7 from the top. The screen to the left ends at 0, so the frame goes to -615,
  // and its top, which fits, stays at 30. An empty rectangle means that no screen is known and
  // changes nothing.
  const struct {
    const char* name;
    Rect available, placed;
  } cases[] = {
      {"fits: kept", rect(0, 0, 1920, 1080), designed},
      {"fits to the pixel: kept", rect(0, 0, 990, 403), designed},
      {"scaled by 2 from 1920x1080: pulled left", rect(0, 0, 960, 540), rect(345, 30, 615, 373)},
      {"short: pulled up", rect(0, 0, 1920, 380), rect(375, 7, 615, 373)},
      {"a panel at the top: pushed down", rect(0, 40, 1920, 1040), rect(375, 40, 615, 373)},
      {"a second screen to the left", rect(-1280, 0, 1280, 1024), rect(-615, 30, 615, 373)},
      {"smaller than the frame: cut to it", rect(0, 0, 600, 300), rect(0, 0, 600, 300)},
      {"no screen: kept", Rect{}, designed},
  };
  for (const auto& c : cases) EXPECT_EQ(FitFrameOnScreen(designed, c.available), c.placed) << c.name;
}

// As designed, the picture's right edge and the lower result panel's bottom;
// the panels' own children and a label grown past the others count as
// placed.
TEST(ContentExtent, TheFarthestEdgesOfTheWindowsOwnControls) {
  const auto designed = [](Component c) { return PlaceOf(Definition(c), kDesignTextHeight, kDesignTextHeight); };
  EXPECT_EQ(ContentExtent(designed), (Size{593, 321}));
  // Width and height are taken separately and may come from different controls: here 700 from the
  // label and 400 from the panel.
  EXPECT_EQ(ContentExtent([&](Component c) {
              Rect place = designed(c);
              if (c == Component::Label13) place.right = 700;  // a caption as wide as that
              if (c == Component::Panel1) place.bottom = 400;
              return place;
            }),
            (Size{700, 400}));
  const int scaled = 16;
  // Scaling the extent gives the same as measuring scaled controls because each edge is scaled on
  // its own, so the farthest stays the farthest: 730 by 395 at this height.
  EXPECT_EQ(ContentExtent([&](Component c) { return PlaceOf(Definition(c), scaled, scaled); }),
            (Size{MulDiv(593, scaled, 13), MulDiv(321, scaled, 13)}));
}

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt) {
  // Only the last byte decides. ')', ',' and '-' lie below '.' and get nothing added. The Cyrillic
  // row needs an unsigned comparison: its last byte, 0xB0, is negative as a signed char and would
  // then seem to lie below.
  const std::pair<std::string, std::string> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"abc1", "abc1."},
      {"Why?", "Why?."},  // '?' lies above '.'
      {"Done.", "Done."},
      {"(see above)", "(see above)"},
      {"a, b,", "a, b,"},
      {"end -", "end -"},
      {"", ""},
      {"Ошибка", "Ошибка."},  // a UTF-8 letter ends in a byte above '.'
  };
  for (const auto& [message, text] : cases) EXPECT_EQ(ErrorBoxText(message), text) << message;
}

TEST(FatalErrorText, NamesClassModuleAndAddress) {
  // The address is only printed, not read, so any number will do.
  const std::string text = FatalErrorText("EConvertError", "stelvaro", reinterpret_cast<const void*>(0x1234), "bad");
  // The address as the platform's C library prints a pointer.
  char address[32];
  // What %p prints is left to each C library, so the expected text is made with the same call and
  // not written out.
  std::snprintf(address, sizeof address, "%p", reinterpret_cast<const void*>(0x1234));
  EXPECT_EQ(text, "Exception EConvertError in module stelvaro at " + std::string(address) + ".\nbad.");
  // A message that already ends in a full stop gets no second one, and an empty one leaves nothing
  // after the line break.
  EXPECT_TRUE(FatalErrorText("E", "m", nullptr, "done.").ends_with("\ndone."));
  EXPECT_TRUE(FatalErrorText("E", "m", nullptr, "").ends_with(".\n"));
}

TEST(FatalErrorText, TakesTheClassFromTheErrorAndTheModuleFromThePath) {
  struct Case {
    const char* what;
    // Held as a pointer to the exception so that one table can carry different classes, each with
    // its own type intact when it is thrown again.
    std::exception_ptr error;
    std::string_view path, separators;
    std::string_view start;
  };
  // A class that is not the program's own, such as std::bad_alloc, is reported as plain Exception.
  // The module is what follows the last separator of either kind and, unlike the title, keeps its
  // extension and its case.
  const Case cases[] = {
      {"our own class, a Linux path", std::make_exception_ptr(EConvertError("'x' is bad")), "/usr/lib/Stelvaro", "/",
       "Exception EConvertError in module Stelvaro at "},
      {"a class of the library's", std::make_exception_ptr(std::bad_alloc()), R"(C:\Apps\Stelvaro.exe)", "\\/",
       "Exception Exception in module Stelvaro.exe at "},
      {"either separator on Windows", std::make_exception_ptr(Exception("x")), "C:/Apps\\bin/Stelvaro.exe", "\\/",
       "Exception Exception in module Stelvaro.exe at "},
      {"a bare file name", std::make_exception_ptr(EOverflow()), "Stelvaro", "/",
       "Exception EOverflow in module Stelvaro at "},
  };
  for (const Case& c : cases) {
    try {
      // Thrown again and caught by reference: a copy into std::exception would lose the class that
      // the text has to name.
      std::rethrow_exception(c.error);
    } catch (const std::exception& error) {
      const std::string text = FatalErrorText(error, c.path, c.separators, nullptr);
      EXPECT_TRUE(text.starts_with(c.start)) << c.what << ": " << text;
      // The ending is built from what(), since the wording of std::bad_alloc differs between
      // standard libraries and may or may not end in a full stop.
      EXPECT_TRUE(
          text.ends_with(std::string("\n") + error.what() + (std::string_view(error.what()).ends_with('.') ? "" : ".")))
          << c.what << ": " << text;
    }
  }
  EXPECT_EQ(kFatalErrorCaption, "Application Error");
}

}  // namespace
}  // namespace stelvaro
