// The main window's behaviour on Qt's offscreen platform: option groups,
// keyboard, commands, errors.
#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdlib>

#include "form/form_layout.h"
#include "form/links.h"
#include "qt/t_button.h"
#include "qt/t_edit.h"
#include "qt/t_image.h"
#include "qt/t_label.h"
#include "qt/t_panel.h"
#include "qt/t_radio_button.h"
#include "tests/qt/window_test_support.h"

namespace stelvaro::testing {
namespace {

// Lines that need the wrist field alone: with only Edit2 filled, Go writes these and then stops at
// the weight.
const QStringList kBodyLabelNames = {"label3",  "Label4",  "Label14", "Label15",
                                     "Label16", "Label17", "Label18", "Label19"};
// Lines that need the weight and the factors as well. Shift+Enter on the Go button leaves them
// untouched.
const QStringList kNutritionLabelNames = {"Label6", "Label8", "Label9", "Label10"};

// A field's text as the box quotes it: set apart by FIRST STRONG ISOLATE and
// POP DIRECTIONAL ISOLATE.
QString Isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }
// The message expected for a field that does not convert. The isolates sit inside the apostrophes
// and stay there for an empty field, so even ConversionMessage("") holds two invisible characters
// between the quotes.
QString ConversionMessage(const QString& text) {
  return QLatin1Char('\'') + Isolated(text) + QStringLiteral("' is not a valid floating point value.");
}

// Adds nothing to WindowTest, as do the other fixtures below; deriving gives these tests a suite
// name of their own, while the form, the recorded boxes and the input helpers are inherited.
class OptionGroups : public WindowTest {};

// Each of the three groups writes to its own edit field: Edit3, Edit4 and Edit5. One option from
// each is checked first, so that a change in one group could be seen to disturb the other two.
TEST_F(OptionGroups, CheckingAnOptionWritesItsFactorAndLeavesOtherGroupsAlone) {
  Click(form->Named<TRadioButton>("RadioButton3"));
  Click(form->Named<TRadioButton>("RadioButton5"));
  Click(form->Named<TRadioButton>("RadioButton7"));
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "1,7");
  EXPECT_EQ(form->Named<TEdit>("Edit4")->text(), "17");
  EXPECT_EQ(form->Named<TEdit>("Edit5")->text(), "-985");

  Click(form->Named<TRadioButton>("RadioButton1"));  // replaces "1,7" by "0,8"; unchecks only its own group
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "0,8");
  EXPECT_FALSE(form->Named<TRadioButton>("RadioButton3")->isChecked());
  EXPECT_TRUE(form->Named<TRadioButton>("RadioButton5")->isChecked());
  EXPECT_TRUE(form->Named<TRadioButton>("RadioButton7")->isChecked());
}

TEST_F(OptionGroups, ClickingTheCheckedOptionAgainRunsNoHandler) {
  Click(form->Named<TRadioButton>("RadioButton2"));
  // A value that no option writes. Had the second click run the handler, "1,2" would have replaced
  // it.
  form->Named<TEdit>("Edit3")->setText("2,5");  // typed by hand into the hidden field
  Click(form->Named<TRadioButton>("RadioButton2"));
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "2,5");
}

TEST_F(OptionGroups, FactorsAreWrittenWithTheSeparatorInForce) {
  Application().SetDecimalSeparator('.');
  Click(form->Named<TRadioButton>("RadioButton2"));
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "1.2");
  // Changing the separator back must leave "1.2" alone, since a factor is turned into text only at
  // the moment its option is checked.
  Application().SetDecimalSeparator(',');
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "1.2");  // what was written is not rewritten
}

// Every point of an option's rectangle takes the click, routed as the window
// system routes it: where a later option lies above an earlier one, the later
// one has the point.
TEST_F(OptionGroups, AClickAnywhereInAnOptionsRectangleChecksIt) {
  const QList<TRadioButton*> options = form->findChildren<TRadioButton*>();
  ASSERT_EQ(options.size(), 9);
  // Works out from the form's definitions which option should own a point given in the panel's
  // coordinates. The loop does not stop at the first match: each later match overwrites it, so the
  // result is the last defined option that contains the point, or null when none does.
  auto owner = [&](QWidget* panel, QPoint inPanel) {
    TRadioButton* top = nullptr;
    for (const ComponentDefinition& d : FormComponents()) {
      if (d.kind == ComponentKind::RadioButton && d.parent && form->Named(ComponentName(*d.parent)) == panel &&
          QRect(d.left, d.top, d.width, d.height).contains(inPanel)) {
        top = qobject_cast<TRadioButton*>(form->Named(d.name));
      }
    }
    return top;
  };
  // The clicks go to the native window and not to the option widget. Qt then finds the widget
  // under the point itself; a click sent straight to the option would skip that search and prove
  // nothing about overlaps.
  QWindow* window = form->windowHandle();
  for (TRadioButton* option : options) {
    // QRect's right() and bottom() are the last column and row inside the rectangle (left + width
    // - 1), so all the points below still belong to the option.
    const QRect r = option->geometry();
    // Corners, the middle, the far right column and the top and bottom rows.
    const QPoint points[] = {r.topLeft(),
                             r.topRight(),
                             r.bottomLeft(),
                             r.bottomRight(),
                             r.center(),
                             QPoint(r.right(), r.center().y()),
                             QPoint(r.center().x(), r.top()),
                             QPoint(r.right() - 3, r.bottom())};
    for (const QPoint& point : points) {
      SCOPED_TRACE(option->objectName().toStdString() + " clicked at " + std::to_string(point.x()) + ',' +
                   std::to_string(point.y()));
      // May differ from the option being walked: where two rectangles overlap, the one defined
      // later is expected to be checked.
      TRadioButton* expected = owner(option->parentWidget(), point);
      ASSERT_NE(expected, nullptr);
      // Another option of the group checked first, so that the click has something to do.
      for (TRadioButton* sibling : options) {
        // One sibling is enough. Checking it unchecks the expected option, because a group holds
        // one choice; if the sibling was already checked, the expected option was unchecked
        // anyway.
        if (sibling->parentWidget() == option->parentWidget() && sibling != expected) {
          sibling->click();  // through the window, as a click would
          break;
        }
      }
      // The point is relative to the panel, while the window wants its own coordinates, which are
      // those of the form.
      const QPoint at = option->parentWidget()->mapTo(form, point);
      QTest::mouseClick(window, Qt::LeftButton, {}, at);
      EXPECT_TRUE(expected->isChecked()) << "should check " << expected->objectName().toStdString();
    }
  }
  EXPECT_EQ(form->Named<TEdit>("Edit5")->text(), "314");  // the last click, on Набрать's bottom row, ran its handler
}

// Magnifiers and a screen reader's click go by the rectangle an option
// reports: the whole one, which takes the click.
TEST_F(OptionGroups, OverTheAccessibilityInterfaceAnOptionIsItsWholeRectangle) {
  for (TRadioButton* option : form->findChildren<TRadioButton*>()) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
    // Accessibility rectangles are in screen coordinates, hence the mapping of the option's own
    // corner to global.
    EXPECT_EQ(accessible->rect(), QRect(option->mapToGlobal(QPoint(0, 0)), option->size()))
        << option->objectName().toStdString();
  }
}

// The press lands two pixels in from the right edge and the release four pixels below the bottom
// row. Both the check mark and the factor field are looked at, so neither half of a click may have
// happened.
TEST_F(OptionGroups, APressInsideReleasedOutsideChecksNothing) {
  QWindow* window = form->windowHandle();
  const QRect r = form->Named<TRadioButton>("RadioButton5")->geometry();
  QTest::mousePress(window, Qt::LeftButton, {},
                    form->Named<TPanel>("Panel4")->mapTo(form, QPoint(r.right() - 2, r.center().y())));
  QTest::mouseRelease(window, Qt::LeftButton, {},
                      form->Named<TPanel>("Panel4")->mapTo(form, QPoint(r.center().x(), r.bottom() + 4)));
  EXPECT_FALSE(form->Named<TRadioButton>("RadioButton5")->isChecked());
  EXPECT_EQ(form->Named<TEdit>("Edit4")->text(), "");
}

class Placement : public WindowTest {};

// The offscreen screen is 800 pixels wide: the designed place, 375 to 990,
// would leave the right edge and the title-bar buttons off it.
TEST_F(Placement, TheWholeFrameOpensOnAScreenTooNarrowForTheDesignedPlace) {
  const QRect available = form->screen()->availableGeometry();
  ASSERT_LT(available.right(), 375 + 615);
  // The frame is pushed left until its right edge meets the screen's. With 800 pixels available
  // from zero, right() is 799, so the left edge is 799 + 1 - 615 = 185. The top stays at 30 and
  // the size is unchanged.
  EXPECT_EQ(form->OuterFrame(), QRect(available.right() + 1 - 615, 30, 615, 373));
  EXPECT_EQ(form->frameGeometry(), form->OuterFrame());
}

class Keyboard : public WindowTest {};

TEST_F(Keyboard, TabWalksTheTabOrderThroughTheHiddenFieldsAndWraps) {
  EXPECT_EQ(FocusedName(), "Button1");  // the Go button has the focus at start
  // No option is checked here, so no radio button appears in the walk. Edit3 to Edit5 do appear:
  // they are hidden from the user yet still take the focus.
  const QStringList forward = {"Edit2", "Button2", "Button3", "Edit1", "Edit3", "Edit4", "Edit5", "Button1"};
  for (const QString& expected : forward) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), expected);
  }
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedName(), "Edit5");
}

// The counterpart of the walk above: once an option is checked, it becomes a stop of its own
// between Edit5 and the wrap to Button1.
TEST_F(Keyboard, TabStopsAtTheCheckedOptionOnly) {
  Click(form->Named<TRadioButton>("RadioButton5"));
  form->Named<TEdit>("Edit5")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "RadioButton5");
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "Button1");
}

TEST_F(Keyboard, ArrowsMoveAmongControlsOfTheSameParent) {
  // From a push button, among the window's own windowed controls in tab order.
  Press(Qt::Key_Right);
  EXPECT_EQ(FocusedName(), "Edit2");
  form->Named<TButton>("Button3")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Left);
  EXPECT_EQ(FocusedName(), "Panel1");  // a panel is no tab stop, but an arrow reaches it
  Press(Qt::Key_Left);
  EXPECT_EQ(FocusedName(), "Button2");

  // In a group: from the checked option the arrow checks the next, wrapping.
  Click(form->Named<TRadioButton>("RadioButton3"));
  // RadioButton3 is the last of its group, so Down wraps to the first and Up wraps back. The
  // factor field is checked each time because moving by arrow must run the option's handler just
  // as a click does.
  Press(Qt::Key_Down);
  EXPECT_EQ(FocusedName(), "RadioButton1");
  EXPECT_TRUE(form->Named<TRadioButton>("RadioButton1")->isChecked());
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "0,8");
  Press(Qt::Key_Up);
  EXPECT_EQ(FocusedName(), "RadioButton3");
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "1,7");
}

// Goes through the Enter variants in an order where each leaves a visible trace: first the ones
// that do nothing, then Shift+Enter for part of the output, then plain Enter for all of it. Label4
// and Label6 tell the two parts apart.
TEST_F(Keyboard, EnterClicksTheFocusedButtonAndShiftEnterReachesTheKeyPressHandler) {
  form->Named<TEdit>("Edit2")->setText("17");
  form->Named<TEdit>("Edit1")->setText("80");
  Click(form->Named<TRadioButton>("RadioButton2"));
  Click(form->Named<TRadioButton>("RadioButton5"));
  Click(form->Named<TRadioButton>("RadioButton8"));

  form->Named<TButton>("Button1")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return, Qt::ControlModifier);  // neither a click nor a carriage return
  Press(Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(Caption("Label4"), "");
  Press(Qt::Key_Return, Qt::ShiftModifier);  // body lines only
  // The chest line is 6.5 times the wrist: 17 * 6.5 = 110.5.
  EXPECT_EQ(Caption("Label4"), "обхват груди составит около 110,5 см.");
  EXPECT_EQ(Caption("Label6"), "");

  Press(Qt::Key_Return);  // the whole Go
  // The figures fit weight / 0.45 * factor: 80 / 0.45 * 17 is 3022.2, shown as 3022. The next line
  // adds the correction of the chosen goal, here -497, which gives 2525.
  EXPECT_EQ(Caption("Label6"), "Ваша норма калорий в сутки 3022 ккал");
  EXPECT_EQ(Caption("Label10"), "Новая норма калорий  2525 ккал");

  form->Named<TButton>("Button2")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Caption("Label4"), "");
  EXPECT_EQ(form->Named<TEdit>("Edit2")->text(), "");

  // Button2 has just cleared both fields, so they are filled again with values that would convert.
  // An Enter that wrongly ran Go would then fill Label4, and one that failed on the way would
  // leave a box.
  form->Named<TEdit>("Edit1")->setFocus(Qt::TabFocusReason);
  form->Named<TEdit>("Edit1")->setText("80");
  form->Named<TEdit>("Edit2")->setText("17");
  Press(Qt::Key_Return);  // Enter in an edit field clicks nothing
  Press(Qt::Key_Escape);
  EXPECT_EQ(Caption("Label4"), "");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(Keyboard, AFieldEnteredFromTheKeyboardSelectsAllOfItsText) {
  form->Named<TEdit>("Edit1")->setText("80");
  form->Named<TEdit>("Edit2")->setText("17");
  form->Named<TButton>("Button1")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_EQ(form->Named<TEdit>("Edit2")->selectedText(), "17");
  // A mouse click places the cursor instead of selecting. Edit1 has text in it, so an empty
  // selection is a real result and not just an empty field.
  QTest::mouseClick(form->Named<TEdit>("Edit1"), Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(form->Named<TEdit>("Edit1")->selectedText(), "");
}

class Commands : public WindowTest {};

// Go converts field by field and writes each line as soon as it can, so an error stops it midway
// and keeps the lines already written. The steps below fill one more input at a time and watch the
// stopping point move: wrist, weight, calorie factor, protein factor. Each Go adds exactly one
// box.
TEST_F(Commands, GoWithFieldsMissingReportsTheFirstBadFieldAndKeepsTheRest) {
  Click(form->Named<TButton>("Button1"));  // everything empty
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ConversionMessage(""));
  EXPECT_EQ(boxes[0].caption, Application().Title());
  for (const QString& label : kBodyLabelNames) EXPECT_EQ(Caption(label.toStdString()), "");

  form->Named<TEdit>("Edit2")->setText("17");  // wrist only: the body lines, then the weight's error
  Click(form->Named<TButton>("Button1"));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(Caption("label3"), "При запястьи 17 см.");
  EXPECT_EQ(Caption("Label19"), "обхват предплечья составит около 32,05 см.");
  EXPECT_EQ(Caption("Label6"), "");

  form->Named<TEdit>("Edit1")->setText("80");  // no option chosen: the calorie factor fails first
  Click(form->Named<TButton>("Button1"));
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(Caption("Label6"), "");
  Click(form->Named<TRadioButton>("RadioButton6"));  // weight gain chosen, way of life not
  Click(form->Named<TButton>("Button1"));
  ASSERT_EQ(boxes.size(), 4u);
  // 80 / 0.45 * 18 = 3200. The calorie line needs only the weight and Edit4, so it appears before
  // the empty Edit3 stops the protein line.
  EXPECT_EQ(Caption("Label6"), "Ваша норма калорий в сутки 3200 ккал");
  EXPECT_EQ(Caption("Label8"), "");
}

// Clear empties the two visible inputs and the output lines but not the option groups or the
// hidden fields they wrote. The second Go therefore works with no option clicked again.
TEST_F(Commands, ClearKeepsTheChoicesForTheNextGo) {
  form->Named<TEdit>("Edit2")->setText("17");
  form->Named<TEdit>("Edit1")->setText("70");
  Click(form->Named<TRadioButton>("RadioButton1"));
  Click(form->Named<TRadioButton>("RadioButton4"));
  Click(form->Named<TRadioButton>("RadioButton7"));
  Click(form->Named<TButton>("Button1"));
  Click(form->Named<TButton>("Button2"));
  EXPECT_EQ(form->Named<TEdit>("Edit1")->text(), "");
  EXPECT_EQ(form->Named<TEdit>("Edit2")->text(), "");
  for (const QString& label : kBodyLabelNames + kNutritionLabelNames) {
    SCOPED_TRACE(label.toStdString());
    EXPECT_EQ(Caption(label.toStdString()), "");
    // The labels size themselves to their caption, so an emptied one must shrink as well and not
    // keep the width of its old text.
    EXPECT_EQ(qobject_cast<QWidget*>(form->Named(label.toStdString()))->size(), QSize(3, 13));
  }
  EXPECT_TRUE(form->Named<TRadioButton>("RadioButton1")->isChecked());
  EXPECT_EQ(form->Named<TEdit>("Edit4")->text(), "16");

  form->Named<TEdit>("Edit2")->setText("17");
  form->Named<TEdit>("Edit1")->setText("70");
  Click(form->Named<TButton>("Button1"));
  // Traced with weight 70 and factors 0.8, 16 and -985: 70 / 0.45 * 16 = 2488.9, shown as 2489;
  // protein 70 * 0.8 = 56; 56 * 4 = 224; and 2489 - 985 = 1504.
  EXPECT_EQ(Caption("Label6"), "Ваша норма калорий в сутки 2489 ккал");
  EXPECT_EQ(Caption("Label8"), "Протеина в сутки  56 грамм");
  EXPECT_EQ(Caption("Label9"), "Что составит  224 ккал");
  EXPECT_EQ(Caption("Label10"), "Новая норма калорий  1504 ккал");
}

TEST_F(Commands, TheMenuDoesWhatTheButtonsDo) {
  form->Named<TEdit>("Edit2")->setText("17");
  form->Named<TEdit>("Edit1")->setText("100");
  Click(form->Named<TRadioButton>("RadioButton3"));
  Click(form->Named<TRadioButton>("RadioButton6"));
  Click(form->Named<TRadioButton>("RadioButton9"));
  // N3 is the menu's Go, N2 its Clear and N4 its Exit. The expected numbers are 100 / 0.45 * 18 =
  // 4000 and 4000 + 314 = 4314.
  Trigger("N3");
  EXPECT_EQ(Caption("Label6"), "Ваша норма калорий в сутки 4000 ккал");
  EXPECT_EQ(Caption("Label10"), "Новая норма калорий  4314 ккал");
  Trigger("N2");
  EXPECT_EQ(Caption("Label6"), "");
  EXPECT_EQ(form->Named<TEdit>("Edit2")->text(), "");
  Trigger("N4");
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Commands, TheMenuHasItsEntriesAndLetters) {
  QStringList bar;
  for (QAction* action : form->Named<QMenuBar>("MainMenu1")->actions()) bar << action->text();
  EXPECT_EQ(bar, (QStringList{"&Menu", "&Service", "&Update"}));
  QMenu* menu = form->Named<QAction>("N1")->menu();
  // Asserted, not merely expected, because the pointer is used right below.
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  menu->popup(QPoint(0, 0));  // letters are chosen when the drop-down first opens
  for (QAction* action : menu->actions()) entries << action->text();
  menu->close();
  EXPECT_EQ(entries, (QStringList{"&Clear", "&Go !", "&Exit"}));
  EXPECT_EQ(form->Named<QAction>("N7")->menu(), nullptr);   // a command on the bar itself
  EXPECT_FALSE(form->Named<QAction>("N7")->isCheckable());  // stored checked, drawn without a mark
  // The stored check state survives as a plain property, since the action itself is not checkable
  // and could not hold it.
  EXPECT_TRUE(form->Named<QAction>("N7")->property("stelvaroChecked").toBool());
}

// Stands in for the desktop's link handler and keeps the addresses in the order they were opened.
// QDesktopServices calls the slot by its name through the meta-object, so the class needs
// Q_OBJECT, the slot must stay named as in setUrlHandler, and the .moc of this source is included
// at the end.
class LinkRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

TEST_F(Commands, LinksGoToTheDesktopsHandler) {
  LinkRecorder recorder;
  for (const char* scheme : {"https", "http", "mailto"}) {
    // With a handler set for a scheme, openUrl calls the recorder instead of starting a browser or
    // mail program on the machine running the tests.
    QDesktopServices::setUrlHandler(scheme, &recorder, "open");
  }
  Trigger("N6");
  Click(form->Named<TImage>("Image1"));
  QTest::mouseClick(form->Named<TImage>("Image1"), Qt::LeftButton, {},
                    QPoint(311, 79));  // the strip beside the picture counts
  Trigger("N7");
  // Handlers are global while the recorder is local, so they are removed before it goes out of
  // scope. This comes ahead of the size assertion, which would leave the test early on failure and
  // skip it.
  for (const char* scheme : {"https", "http", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
  ASSERT_EQ(recorder.opened.size(), 4);
  // The order follows the triggers: N6 opens the mail link, the two clicks on Image1 open the
  // site, and N7 opens the page of its own.
  EXPECT_EQ(recorder.opened[0], QUrl(QString::fromUtf8(kAuthorMailLink.data())));
  EXPECT_EQ(recorder.opened[0].scheme(), "mailto");
  EXPECT_EQ(recorder.opened[1].toString(), "https://stelvaro.org/");
  EXPECT_EQ(recorder.opened[2].path(), "/");
  EXPECT_EQ(recorder.opened[3].path(), "/stelvaro.htm");
}

TEST_F(Commands, EditFieldsHaveNoLengthLimit) {
  // Well past the 32767 characters that a QLineEdit accepts by default.
  const QString longText(100000, QLatin1Char('7'));
  form->Named<TEdit>("Edit2")->setText(longText);
  EXPECT_EQ(form->Named<TEdit>("Edit2")->text().size(), longText.size());
}

TEST_F(Commands, EveryControlHasANameForScreenReaders) {
  // The edit fields have no caption of their own, so their names must come from elsewhere on the
  // form. The hidden Edit3 to Edit5 are included because Tab reaches them and a reader would
  // announce them. Names are compared exactly, down to the trailing space of "Go ! ".
  const std::pair<const char*, const char*> names[] = {
      {"Edit2", "Ваш обхват запястья:"},
      {"Edit1", "Ваш вес в кг"},
      {"Edit3", "Протеин, грамм на кг веса"},
      {"Edit4", "Калорий на фунт веса"},
      {"Edit5", "Поправка калорий на цель"},
      {"Button1", "Go ! "},
      {"Button2", "Clear"},
      {"RadioButton7", "Быстро сбросить"},
      {"Panel3", "Ваш образ жизни"},
      {"Panel5", "Чего хотит добиться:"},
      {"Panel1", "Пропорции тела"},
      {"Panel2", "Питание на день"},
  };
  for (const auto& [component, name] : names) {
    SCOPED_TRACE(component);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->Named(component));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
  }
  // A label's name is its current caption, so it must follow a change made while the program runs.
  form->SetCaption(Component::Label8, "Протеина в сутки  96 грамм");
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(form->Named<TLabel>("Label8"));
  EXPECT_EQ(line->role(), QAccessible::StaticText);
  EXPECT_EQ(line->text(QAccessible::Name), "Протеина в сутки  96 грамм");
}

class Errors : public WindowTest {};

TEST_F(Errors, TheBoxShowsTheMessageWithTheFullStopRuleAndTheWindowWorksOn) {
  // Markup in a field must come through letter for letter in the message.
  form->Named<TEdit>("Edit2")->setText("<b>x</b>");
  Click(form->Named<TButton>("Button1"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ConversionMessage("<b>x</b>"));
  // The text itself is a valid double, but the calculation is not: 3e307 * 6.5 = 1.95e308 lies
  // above the largest double, about 1.8e308. The error is therefore an overflow and not a failed
  // conversion.
  form->Named<TEdit>("Edit2")->setText("3e307");
  Click(form->Named<TButton>("Button1"));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "Floating point overflow.");
  form->Named<TEdit>("Edit2")->setText("17");
  form->Named<TEdit>("Edit1")->setText("80");
  Click(form->Named<TRadioButton>("RadioButton2"));
  Click(form->Named<TRadioButton>("RadioButton5"));
  Click(form->Named<TRadioButton>("RadioButton8"));
  Click(form->Named<TButton>("Button1"));
  // Still two boxes: after both errors the same window computes normally. 80 * 1.2 = 96.
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(Caption("Label8"), "Протеина в сутки  96 грамм");
}

TEST_F(Errors, TheRealBoxShowsPlainTextModallyUnderTheTitle) {
  // Replaces the presenter that fills boxes, so this test has to look at the real dialog while it
  // is open.
  Application().SetErrorPresenter(std::make_unique<MessageBoxPresenter>());
  form->Named<TEdit>("Edit2")->setText("<img src=x>");
  QString shownText;
  // The starting values differ from the expected ones, so the checks at the end fail if the lambda
  // never gets to fill them in.
  Qt::TextFormat format = Qt::AutoText;
  QString caption;
  Qt::WindowModality modality = Qt::NonModal;
  Qt::WindowFlags flags;
  // Queued before the key press, because the press does not return while the modal box is open.
  // The timer fires inside the box's own event loop, copies what it sees into the locals and
  // clicks the only button, which lets the press return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    flags = box->windowFlags();
    shownText = box->text();
    format = box->textFormat();
    caption = box->windowTitle();
    modality = box->windowModality();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->buttons().size(), 1);
    box->buttons().first()->click();
  });
  // Focus is put on the button first, so that there is a known place for it to return to after the
  // box closes.
  form->Named<TButton>("Button1")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  EXPECT_EQ(shownText, ConversionMessage("<img src=x>"));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(caption, Application().Title());
  EXPECT_EQ(modality, Qt::ApplicationModal);
  // A dialog, asking the window manager for no minimise or maximise button.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Activation goes through the platform, so give it its turn.
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form; }, 2000));
  EXPECT_EQ(FocusedName(), "Button1");  // the focus is back where it was
}

// A mebibyte pasted into the wrist field: the box comes up at once with the
// middle of the quoted text left out, and the window behind it keeps painting.
// The deadline is generous; laying out the whole text took many seconds.
// Under a user-mode emulator every instruction costs many, so ten times as long.
TEST_F(Errors, AHugeFieldGetsItsBoxAtOnceAndTheWindowKeepsPainting) {
  const qint64 kDeadlineMs = std::getenv("STELVARO_EMULATED") ? 30000 : 3000;
  Application().SetErrorPresenter(std::make_unique<MessageBoxPresenter>());
  // The two ends are words that occur nowhere else in the text, so the checks can tell that both
  // the beginning and the end survived the shortening.
  const QString huge = QStringLiteral("Начало") + QString(1 << 20, QLatin1Char('x')) + QStringLiteral("конец");
  form->Named<TEdit>("Edit2")->setText(huge);

  // Counts paint events of the widget it watches. It returns false so that the event goes on to
  // the widget and the painting really happens.
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } counter;
  QElapsedTimer clock;
  // Minus one stands for "never happened": if the lambda leaves early or the repaint does not come
  // in time, the checks for zero or more fail.
  qint64 boxShownAfter = -1, windowPaintedAfter = -1;
  QString shownText;
  int widestUnbreakable = 0, screenWidth = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->grab();  // painted, not only laid out
    boxShownAfter = clock.elapsed();
    shownText = box->text();
    // The name Qt gives the text label inside a QMessageBox.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // For wrapped text the minimum width is set by the longest piece that cannot be broken, so a
    // word without break opportunities would show up here as a huge number.
    widestUnbreakable = label->minimumSizeHint().width();
    screenWidth = box->screen()->availableGeometry().width();
    form->Named<TLabel>("Label1")->installEventFilter(&counter);
    form->Named<TLabel>("Label1")->update();
    // Waits while the box is still open, which shows that the window behind it goes on handling
    // paint events under a modal dialog.
    if (QTest::qWaitFor([&] { return counter.paints > 0; }, kDeadlineMs)) windowPaintedAfter = clock.elapsed();
    box->buttons().first()->click();
  });
  // Started after the timer is queued but still ahead of it: the lambda cannot run before the
  // click opens the box and its event loop.
  clock.start();
  form->Named<TButton>("Button1")->click();
  EXPECT_GE(boxShownAfter, 0);
  EXPECT_LT(boxShownAfter, kDeadlineMs);
  EXPECT_GE(windowPaintedAfter, 0);
  EXPECT_LT(windowPaintedAfter, kDeadlineMs);
  // Invisible break opportunities let the long word wrap inside the screen.
  EXPECT_LT(widestUnbreakable, screenWidth);
  // The zero-width spaces are the break opportunities. They are taken out first, or they would
  // split the runs of letters compared below and count towards the length.
  shownText.remove(QChar(0x200B));
  EXPECT_TRUE(shownText.startsWith(QStringLiteral("'\u2068Началоxxx"))) << shownText.left(20).toStdString();
  EXPECT_TRUE(shownText.endsWith(QStringLiteral("xxxконец\u2069' is not a valid floating point value.")))
      << shownText.right(60).toStdString();
  // A single ellipsis means one cut, in the middle.
  EXPECT_EQ(shownText.count(QChar(0x2026)), 1);
  EXPECT_LE(shownText.size(), 1001);
}

// U+202E turns everything after it right to left until it is closed. Without the isolates around
// the field's text, the rest of the sentence would be drawn reversed. The text alone cannot show
// this, so the test lays the line out and compares where its parts land.
TEST_F(Errors, AnOverrideInAFieldReordersOnlyItsOwnTextInTheBox) {
  Application().SetErrorPresenter(std::make_unique<MessageBoxPresenter>());
  form->Named<TEdit>("Edit2")->setText(QChar(0x202E) + QStringLiteral("17"));
  QString shown;
  std::vector<qreal> x;  // where "'", "is" and "value" start on the box's line
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    shown = label->text();
    // Laid out as the label draws it: one line, the label's font.
    QTextLayout layout(shown, label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The first part is the closing quote: the opening one is followed by the isolate and not by a
    // space, so indexOf does not stop there. Reversed text would give falling positions in place
    // of rising ones.
    for (const QString& part : {QStringLiteral("' is"), QStringLiteral("is not"), QStringLiteral("value")})
      x.push_back(line.cursorToX(shown.indexOf(part)));
    box->buttons().first()->click();
  });
  form->Named<TButton>("Button1")->click();
  EXPECT_EQ(shown, ConversionMessage(QChar(0x202E) + QStringLiteral("17")));
  // Guards the indexing below when the lambda returned before filling the list.
  ASSERT_EQ(x.size(), 3u);
  // Left to right as written: the override ends where the field's text does.
  EXPECT_LT(x[0], x[1]);
  EXPECT_LT(x[1], x[2]);
}

// Shortening belongs to the real box alone. With the recording presenter in place, the message
// arrives with the full text.
TEST_F(Errors, AHugeFieldsMessageReachesTheReporterWhole) {
  // The final letter makes the text fail to convert; digits alone would be a number, though a huge
  // one.
  const QString huge = QString(1 << 20, QLatin1Char('7')) + QLatin1Char('x');
  form->Named<TEdit>("Edit2")->setText(huge);
  Click(form->Named<TButton>("Button1"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ConversionMessage(huge));
}

TEST_F(Errors, ASettingsChangeReadsTheSeparatorAgainWithoutRewritingTexts) {
  form->Named<TEdit>("Edit2")->setText("17");
  form->Named<TButton>("Button1")->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return, Qt::ShiftModifier);  // the body lines, under the comma
  EXPECT_EQ(Caption("Label4"), "обхват груди составит около 110,5 см.");
  // Under the C locale the decimal separator is a point. The variable matters only while the event
  // is handled, and sendEvent returns after that, so it can be unset at once.
  qputenv("LC_ALL", "C");
  form->Named<TEdit>("Edit2")->setText("17,5");
  // Clicked before the change, so that "1,2" is written with the comma and can later be shown to
  // have stayed as it was.
  Click(form->Named<TRadioButton>("RadioButton2"));
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&Application(), &change);
  qunsetenv("LC_ALL");
  EXPECT_EQ(Application().DecimalSeparator(), '.');
  EXPECT_EQ(form->DecimalSeparator(), '.');
  EXPECT_EQ(form->Named<TEdit>("Edit3")->text(), "1,2");
  EXPECT_EQ(Caption("Label4"), "обхват груди составит около 110,5 см.");
  // "17,5" was a good number under the comma. Now it fails, which shows that the conversion uses
  // the new separator.
  form->Named<TButton>("Button1")->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ConversionMessage("17,5"));
}

TEST_F(Errors, ExitEndsTheLoopWithCodeZero) {
  // Exit can end only a loop that is already running, so the key press is queued and exec()
  // started after it. Button3 is the timer's context object: were it destroyed first, the lambda
  // would not run.
  QTimer::singleShot(0, form->Named<TButton>("Button3"), [this] {
    form->Named<TButton>("Button3")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Return);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace stelvaro::testing

#include "window_test.moc"
