// How the window paints, checked pixel by pixel on images grabbed from the
// offscreen platform: bevels, stacking, the banner, self-sizing labels,
// scaling and scroll bars.
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "form/colours.h"
#include "form/scaling.h"
#include "qt/screen_scaling.h"
#include "qt/system_colours.h"
#include "qt/t_button.h"
#include "qt/t_edit.h"
#include "qt/t_image.h"
#include "qt/t_label.h"
#include "qt/t_panel.h"
#include "qt/t_radio_button.h"
#include "tests/qt/window_test_support.h"

namespace stelvaro::testing {
namespace {

double Contrast(const QColor& a, const QColor& b) { return ContrastRatio(ToRgb(a), ToRgb(b)); }

// A designed rectangle scaled as the window scales it: by its edges.
QRect Scaled(const QRect& designed, int measured) {
  const Rect edges = ScaleEdges(
      {designed.left(), designed.top(), designed.left() + designed.width(), designed.top() + designed.height()},
      measured, kDesignTextHeight);
  return QRect(edges.left, edges.top, edges.Width(), edges.Height());
}

}  // namespace
namespace {

class WindowPaint : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    palette = form->palette();
    client = form->ClientArea()->grab().toImage();
  }
  // Compared as 8-bit RGB: palette colours may carry finer channels than a pixel.
  QRgb At(int x, int y) const { return client.pixel(x, y) | 0xFF000000u; }
  QRgb Colour(SchemeColour colour) const { return ColourOf(colour, palette).rgb(); }
  void Regrab() { client = form->ClientArea()->grab().toImage(); }

  QPalette palette;
  QImage client;  // client-area coordinates, as the controls are placed
};

TEST_F(WindowPaint, PanelsHaveARaisedOuterAndALoweredInnerBevel) {
  const QRgb light = Colour(SchemeColour::BtnHighlight);
  const QRgb dark = Colour(SchemeColour::BtnShadow);
  ASSERT_NE(light, dark);
  struct Pixel {
    int x, y;
    QRgb expected;
    const char* where;
  };
  // Panel1: 0,88 281x153 (its bottom row, 240, lies under Panel2).
  // Panel3: 288,96 297x41.
  const Pixel pixels[] = {
      {0, 88, light, "Panel1 outer top-left corner"},
      {279, 88, light, "Panel1 outer top line end"},
      {280, 88, dark, "Panel1 outer top-right corner belongs to the shadow"},
      {0, 239, light, "Panel1 outer left line end"},
      {1, 89, dark, "Panel1 inner top-left corner"},
      {279, 89, light, "Panel1 inner top-right corner belongs to the highlight"},
      {279, 238, light, "Panel1 inner right line"},
      {2, 90, Colour(SchemeColour::InfoBk), "Panel1 interior"},
      {288, 96, light, "Panel3 outer top-left"},
      {584, 96, dark, "Panel3 outer top-right corner"},
      {288, 136, dark, "Panel3 outer bottom-left corner belongs to the shadow"},
      {584, 136, dark, "Panel3 outer bottom-right"},
      {289, 97, dark, "Panel3 inner top-left"},
      {583, 97, light, "Panel3 inner top-right"},
      {289, 135, light, "Panel3 inner bottom-left"},
      {290, 98, qRgb(0xC0, 0xC0, 0xC0), "Panel3 interior is silver"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(At(p.x, p.y), p.expected) << p.where;
}

TEST_F(WindowPaint, StackingOfOverlappingControls) {
  const QRgb light = Colour(SchemeColour::BtnHighlight);
  const QRgb dark = Colour(SchemeColour::BtnShadow);
  const QRgb info = Colour(SchemeColour::InfoBk);
  // Row 240 is Panel2's top edge over Panel1's bottom edge.
  EXPECT_EQ(At(100, 240), light);
  EXPECT_EQ(At(280, 240), dark);
  // label3 at Top 1, empty and 3 pixels wide, hides the inner bevel under it.
  EXPECT_EQ(At(8, 89), dark);
  for (int x = 9; x <= 11; ++x) EXPECT_EQ(At(x, 89), info) << x;
  EXPECT_EQ(At(12, 89), dark);
  // Edit5 shows as a one-pixel sliver over Panel1; Edit3 and Edit4 show nothing.
  for (int y = 216; y <= 236; ++y) {
    EXPECT_NE(At(272, y), info) << y;
    EXPECT_EQ(At(271, y), info) << y;
    EXPECT_EQ(At(273, y), info) << y;
  }
  EXPECT_EQ(At(273, 104 + 10), info);
  // Panel3 and Panel4 cover the top pixel row of Label12 and Label13.
  EXPECT_EQ(At(300, 136), dark);
  EXPECT_EQ(At(300, 192), dark);
}

TEST_F(WindowPaint, TheBannerIsDrawnUnscaledWithTheBackgroundBesideAndBelow) {
  const QRgb face = Colour(SchemeColour::BtnFace);
  const QImage banner(QStringLiteral(":/stelvaro/banner.jpg"));
  ASSERT_EQ(banner.size(), QSize(309, 76));
  int matching = 0;
  for (int y = 0; y < 76; y += 5) {
    for (int x = 0; x < 309; x += 7) matching += At(280 + x, y) == (banner.pixel(x, y) | 0xFF000000u);
  }
  EXPECT_EQ(matching, 16 * 45);  // every sampled pixel
  for (int y = 0; y < 81; ++y) {
    for (int x = 589; x < 593; ++x) ASSERT_EQ(At(x, y), face) << x << ',' << y;
  }
  for (int x = 280; x < 593; ++x) {
    for (int y = 76; y < 81; ++y) ASSERT_EQ(At(x, y), face) << x << ',' << y;
  }
}

TEST_F(WindowPaint, LabelsSizeThemselvesAndAreCutAtThePanelEdge) {
  const QRgb info = Colour(SchemeColour::InfoBk);
  TLabel* chest = form->Named<TLabel>("Label4");
  EXPECT_EQ(chest->size(), QSize(3, 13));
  form->SetCaption(Component::Label4, "обхват груди составит около 110,5 см.");
  EXPECT_EQ(chest->width(), QFontMetrics(chest->font()).horizontalAdvance(chest->Caption()));
  EXPECT_EQ(chest->height(), 13);

  // A line too long for its panel covers the right bevels in its rows and stops there.
  form->SetCaption(Component::Label4, std::string(200, 'W'));
  Regrab();
  const int row = 88 + 17 + 6;
  EXPECT_NE(At(280, row), Colour(SchemeColour::BtnShadow));
  EXPECT_NE(At(279, row), Colour(SchemeColour::BtnHighlight));
  EXPECT_EQ(At(281, row), Colour(SchemeColour::BtnFace));
  EXPECT_EQ(At(280, row - 8), Colour(SchemeColour::BtnShadow));  // the rows above keep the bevel

  form->Named<TButton>("Button2")->click();  // Clear shrinks it back
  Regrab();
  EXPECT_EQ(chest->size(), QSize(3, 13));
  for (int x = 2; x < 279; ++x) ASSERT_EQ(At(x, row), info) << x;
}

TEST_F(WindowPaint, TheBannerIsDecodedOnceAndADamagedOneLeavesTheBackground) {
  for (int i = 0; i < 5; ++i) form->Named<TImage>("Image1")->repaint();
  form->ClientArea()->grab();
  EXPECT_EQ(form->Named<TImage>("Image1")->DecodeCount(), 1);
  EXPECT_TRUE(form->Named<TImage>("Image1")->HasPicture());

  QFile file(QStringLiteral(":/stelvaro/banner.jpg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QWidget parent;
  parent.setAutoFillBackground(true);
  TImage damaged(&parent, file.readAll().left(8000));
  damaged.resize(313, 81);
  const QImage shown = damaged.grab().toImage();
  EXPECT_FALSE(damaged.HasPicture());
  const QColor background = parent.palette().color(parent.backgroundRole());
  for (int y = 0; y < 81; y += 4) {
    for (int x = 0; x < 313; x += 4) ASSERT_EQ(shown.pixelColor(x, y), background) << x << ',' << y;
  }
}

TEST_F(WindowPaint, TheFontMeasuresAsDesigned) {
  const QFontMetrics metrics(form->font());
  EXPECT_EQ(metrics.height(), 13);
  EXPECT_EQ(form->font().pixelSize(), 11);
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(' ')), 3);
  // The prompts and group captions come within 10 % of their design widths.
  const std::pair<TLabel*, int> widths[] = {{form->Named<TLabel>("Label1"), 132},
                                            {form->Named<TLabel>("Label7"), 78},
                                            {form->Named<TLabel>("Label11"), 89},
                                            {form->Named<TLabel>("Label12"), 99},
                                            {form->Named<TLabel>("Label13"), 108}};
  for (const auto& [label, designed] : widths) {
    EXPECT_NEAR(label->width(), designed, designed / 10) << label->objectName().toStdString();
  }
}

TEST_F(WindowPaint, ScrollBarsShowWhenTheClientAreaIsSmallerThanItsContents) {
  form->resize(700, 500);
  QTest::qWait(1);
  EXPECT_FALSE(form->Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form->Scroller()->verticalScrollBar()->isVisible());
  EXPECT_EQ(form->ClientArea()->minimumSize(), QSize(593, 321));
  form->resize(400, 500);
  QTest::qWait(1);
  EXPECT_TRUE(form->Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(form->Scroller()->verticalScrollBar()->isVisible());
  // Scrolling moves all controls together.
  const QPoint before = form->Named<TButton>("Button3")->mapTo(form, QPoint(0, 0));
  form->Scroller()->horizontalScrollBar()->setValue(100);
  const QPoint after = form->Named<TButton>("Button3")->mapTo(form, QPoint(0, 0));
  EXPECT_EQ(after, before - QPoint(100, 0));
}

// Under a dark colour scheme the text on the fixed silver panels, and on the
// result panels where the scheme pairs a light tooltip colour with light text,
// keeps a contrast of 4.5 : 1: in the scheme's own text colour where that is
// enough, else in black. A light scheme keeps its own text colour throughout.
struct Scheme {
  const char* name;
  QColor windowText, button, toolTipBase;
};

void PrintTo(const Scheme& scheme, std::ostream* out) { *out << scheme.name; }

// The main window built afresh under the scheme's colours; the application's
// own palette comes back when the test ends.
class ColourScheme : public ::testing::TestWithParam<Scheme> {
 protected:
  void SetUp() override {
    const Scheme& scheme = GetParam();
    Application();
    saved_ = QApplication::palette();
    QPalette colours = saved_;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, scheme.button},
                                       {QPalette::Button, scheme.button},
                                       {QPalette::WindowText, scheme.windowText},
                                       {QPalette::ButtonText, scheme.windowText},
                                       {QPalette::Text, scheme.windowText},
                                       {QPalette::Base, scheme.button.darker(120)},
                                       {QPalette::ToolTipBase, scheme.toolTipBase}}) {
      colours.setColor(role, colour);
    }
    QApplication::setPalette(colours);
    Application().CreateForm();
  }
  void TearDown() override { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

TEST_P(ColourScheme, KeepsTextReadableOnFixedAndMismatchedBackgrounds) {
  const Scheme& scheme = GetParam();
  TForm1* form = Application().MainForm();
  form->SetCaption(Component::Label4, "обхват груди составит около 110,5 см.");
  form->SetCaption(Component::Label8, "Протеина в сутки  96 грамм");
  form->show();
  const QImage client = form->ClientArea()->grab().toImage();

  // Where the text is drawn: an option's caption beside its mark, a label's rectangle.
  auto textArea = [](QWidget* widget) {
    QRect area = widget->rect();
    if (auto* option = qobject_cast<TRadioButton*>(widget)) {
      QStyleOptionButton style;
      style.initFrom(option);
      style.text = option->text();
      area = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    }
    return QRect(widget->mapTo(widget->window()->findChild<QScrollArea*>()->widget(), area.topLeft()), area.size());
  };
  QList<QWidget*> texts;
  for (TRadioButton* option : form->findChildren<TRadioButton*>()) texts << option;
  texts << form->Named<TLabel>("Label4") << form->Named<TLabel>("Label8") << form->Named<TLabel>("Label1");
  for (QWidget* widget : texts) {
    const QWidget* surface = widget->parentWidget();
    const QColor background = surface->palette().color(surface->backgroundRole());
    const QColor wanted = Contrast(scheme.windowText, background) >= 4.5 ? scheme.windowText : QColor(Qt::black);
    const QRect area = textArea(widget);
    // The text's strongest pixel: its colour where a stroke covers it whole.
    double strongest = 1;
    QColor ink = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor pixel = client.pixelColor(x, y);
        if (const double contrast = Contrast(pixel, background); contrast > strongest) {
          strongest = contrast;
          ink = pixel;
        }
      }
    }
    const std::string name = widget->objectName().toStdString();
    EXPECT_GE(strongest, 4.5) << name << " on " << background.name().toStdString();
    const int distance = std::max({std::abs(ink.red() - wanted.red()), std::abs(ink.green() - wanted.green()),
                                   std::abs(ink.blue() - wanted.blue())});
    EXPECT_LE(distance, 24) << name << " is drawn in " << ink.name().toStdString() << ", not "
                            << wanted.name().toStdString();
  }
}

// Which option is chosen must show under every scheme. The checked option's
// dot stands out by at least 3 : 1, the contrast the guidelines ask of marks
// that carry meaning, from the disc it sits in and from the silver panel
// around the mark: a pale dot in a dark disc reads as the unchecked one.
// The dot is where checking the option changes the mark most.
TEST_P(ColourScheme, TheCheckedDotStandsOutFromItsDiscAndThePanel) {
  TForm1* form = Application().MainForm();
  form->show();
  for (TRadioButton* option : {form->Named<TRadioButton>("RadioButton1"), form->Named<TRadioButton>("RadioButton5"),
                               form->Named<TRadioButton>("RadioButton9")}) {
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    const QImage unchecked = option->grab().toImage();
    option->setChecked(true);
    const QImage checked = option->grab().toImage();
    QPoint dot = mark.center();
    for (int y = mark.top(); y <= mark.bottom(); ++y) {
      for (int x = mark.left(); x <= mark.right(); ++x) {
        if (Contrast(checked.pixelColor(x, y), unchecked.pixelColor(x, y)) >
            Contrast(checked.pixelColor(dot), unchecked.pixelColor(dot))) {
          dot = QPoint(x, y);
        }
      }
    }
    const QColor dotColour = checked.pixelColor(dot);
    const QColor disc = unchecked.pixelColor(dot);
    const QWidget* panel = option->parentWidget();
    const QColor ground = panel->palette().color(panel->backgroundRole());
    const std::string where = option->objectName().toStdString() + ": dot " + dotColour.name().toStdString() +
                              ", disc " + disc.name().toStdString() + ", panel " + ground.name().toStdString();
    EXPECT_GE(Contrast(dotColour, disc), 3.0) << where;
    EXPECT_GE(Contrast(dotColour, ground), 3.0) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, ColourScheme,
                         ::testing::Values(Scheme{"DefaultLight", QColor(Qt::black), QColor(0xEF, 0xEF, 0xEF),
                                                  QColor(0xFF, 0xFF, 0xDC)},
                                           Scheme{"BreezeDark", QColor(0xFC, 0xFC, 0xFC), QColor(0x31, 0x36, 0x3B),
                                                  QColor(0x31, 0x36, 0x3B)},
                                           Scheme{"LightTooltips", QColor(0xF1, 0xF1, 0xF1), QColor(0x35, 0x35, 0x35),
                                                  QColor(0xFF, 0xFF, 0xDC)}),
                         [](const auto& test) { return std::string(test.param.name); });

class WindowScaling : public ::testing::TestWithParam<int> {};

TEST_P(WindowScaling, FollowsTheScreensTextSize) {
  const int ppi = GetParam();
  Application();
  OverrideScreenPixelsPerInch(ppi);
  Application().CreateForm();
  OverrideScreenPixelsPerInch(0);
  TForm1* form = Application().MainForm();
  const int fontHeight = MulDiv(11, ppi, 96);
  EXPECT_EQ(form->font().pixelSize(), fontHeight);
  const int measured = QFontMetrics(form->font()).height();
  EXPECT_EQ(measured == 13, ppi == 96);
  // Left, top, right and bottom scale by measured / 13; edit fields take the
  // height their font gives; the window's outer size stays.
  EXPECT_EQ(form->Named<TButton>("Button1")->geometry(), Scaled(QRect(432, 280, 75, 25), measured));
  EXPECT_EQ(form->Named<TPanel>("Panel3")->geometry(), Scaled(QRect(288, 96, 297, 41), measured));
  EXPECT_EQ(form->Named<TRadioButton>("RadioButton5")->geometry(), Scaled(QRect(112, 8, 97, 17), measured));
  const QRect edit = Scaled(QRect(8, 8, 41, 21), measured);
  EXPECT_EQ(form->Named<TEdit>("Edit2")->geometry(), QRect(edit.topLeft(), QSize(edit.width(), measured + 8)));
  EXPECT_EQ(form->Named<TLabel>("Label1")->font().pixelSize(), MulDiv(11, measured, 13));
  EXPECT_EQ(form->Named<TLabel>("Label4")->height(), measured);  // labels size themselves again
  EXPECT_EQ(form->OuterFrame().size(), QSize(615, 373));
}

INSTANTIATE_TEST_SUITE_P(PixelsPerInch, WindowScaling, ::testing::Values(96, 120, 144),
                         [](const auto& test) { return std::to_string(test.param) + "Dpi"; });

TEST(MenuBar, RightToLeftOnlyWhereTheDesktopRunsRightToLeft) {
  Application();
  Application().CreateForm();
  EXPECT_EQ(Application().MainForm()->Named<QMenuBar>("MainMenu1")->layoutDirection(), Qt::LeftToRight);
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  Application().CreateForm();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  TForm1* form = Application().MainForm();
  form->show();
  EXPECT_EQ(form->Named<QMenuBar>("MainMenu1")->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight);                                // the window itself stays
  EXPECT_EQ(form->Named<QAction>("N1")->menu()->layoutDirection(), Qt::LeftToRight);  // and so do the entries inside
  // "Menu" stands rightmost, the others to its left.
  const QRect menu = form->Named<QMenuBar>("MainMenu1")->actionGeometry(form->Named<QAction>("N1"));
  const QRect update = form->Named<QMenuBar>("MainMenu1")->actionGeometry(form->Named<QAction>("N7"));
  EXPECT_GT(menu.left(), update.left());
  EXPECT_GT(menu.right(), form->Named<QMenuBar>("MainMenu1")->width() / 2);
}

}  // namespace
}  // namespace stelvaro::testing
