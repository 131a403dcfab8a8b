#include "qt/t_form1.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <iterator>

#include "calc/errors.h"
#include "form/colours.h"
#include "form/content_extent.h"
#include "form/scaling.h"
#include "form/stacking.h"
#include "form/tab_order.h"
#include "qt/drop_down_placement.h"
#include "qt/links.h"
#include "qt/right_to_left_support.h"
#include "qt/screen_scaling.h"
#include "qt/system_colours.h"
#include "qt/t_button.h"
#include "qt/t_edit.h"
#include "qt/t_image.h"
#include "qt/t_label.h"
#include "qt/t_panel.h"
#include "qt/t_radio_button.h"
#include "qt/utf8.h"
#include "qt/window_font.h"

namespace stelvaro {

namespace {

QByteArray BannerBytes() {
  QFile file(QStringLiteral(":/stelvaro/banner.jpg"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// A new control of the definition's kind with its caption or contents; a
// panel's colour follows `windowColours`.
QWidget* NewControl(const ComponentDefinition& definition, QWidget* parent, const QPalette& windowColours) {
  const QString caption = ToQString(definition.caption);
  switch (definition.kind) {
    case ComponentKind::Label: {
      auto* label = new TLabel(parent);
      label->SetCaption(caption);
      return label;
    }
    case ComponentKind::Image: return new TImage(parent, BannerBytes());
    case ComponentKind::Button: {
      auto* button = new TButton(parent);
      button->setText(caption);
      button->setCursor(Qt::ArrowCursor);
      return button;
    }
    case ComponentKind::Edit: return new TEdit(parent);
    case ComponentKind::Panel:
      return new TPanel(parent, ToQColor(PanelColour(definition.colour, SchemeOf(windowColours))));
    case ComponentKind::RadioButton: {
      auto* option = new TRadioButton(parent);
      option->setText(caption);
      return option;
    }
  }
  throw Exception("unknown kind of component: " + std::string(definition.name));
}

using Id = Component;

// Which member holds each component's control, one table per kind of
// control; together they cover every component once, each under its own kind.
template <typename T, ComponentKind Kind>
struct MemberTable {
  struct Row {
    static constexpr ComponentKind kind = Kind;
    Id id;
    T* TForm1::*member;
  };
};
template <typename Table, std::size_t N>
using Members = std::array<typename Table::Row, N>;

using LabelMembers = MemberTable<TLabel, ComponentKind::Label>;
using ImageMembers = MemberTable<TImage, ComponentKind::Image>;
using ButtonMembers = MemberTable<TButton, ComponentKind::Button>;
using EditMembers = MemberTable<TEdit, ComponentKind::Edit>;
using PanelMembers = MemberTable<TPanel, ComponentKind::Panel>;
using OptionMembers = MemberTable<TRadioButton, ComponentKind::RadioButton>;

constexpr Members<LabelMembers, 17> kLabelMembers = {{
    {Id::Label1, &TForm1::Label1},
    {Id::Label7, &TForm1::Label7},
    {Id::Label11, &TForm1::Label11},
    {Id::Label12, &TForm1::Label12},
    {Id::Label13, &TForm1::Label13},
    {Id::label3, &TForm1::label3},
    {Id::Label4, &TForm1::Label4},
    {Id::Label14, &TForm1::Label14},
    {Id::Label15, &TForm1::Label15},
    {Id::Label16, &TForm1::Label16},
    {Id::Label17, &TForm1::Label17},
    {Id::Label18, &TForm1::Label18},
    {Id::Label19, &TForm1::Label19},
    {Id::Label6, &TForm1::Label6},
    {Id::Label8, &TForm1::Label8},
    {Id::Label9, &TForm1::Label9},
    {Id::Label10, &TForm1::Label10},
}};
constexpr Members<ImageMembers, 1> kImageMembers = {{{Id::Image1, &TForm1::Image1}}};
constexpr Members<ButtonMembers, 3> kButtonMembers = {
    {{Id::Button1, &TForm1::Button1}, {Id::Button2, &TForm1::Button2}, {Id::Button3, &TForm1::Button3}}};
constexpr Members<EditMembers, 5> kEditMembers = {{{Id::Edit1, &TForm1::Edit1},
                                                   {Id::Edit2, &TForm1::Edit2},
                                                   {Id::Edit3, &TForm1::Edit3},
                                                   {Id::Edit4, &TForm1::Edit4},
                                                   {Id::Edit5, &TForm1::Edit5}}};
constexpr Members<PanelMembers, 5> kPanelMembers = {{{Id::Panel1, &TForm1::Panel1},
                                                     {Id::Panel2, &TForm1::Panel2},
                                                     {Id::Panel3, &TForm1::Panel3},
                                                     {Id::Panel4, &TForm1::Panel4},
                                                     {Id::Panel5, &TForm1::Panel5}}};
constexpr Members<OptionMembers, 9> kOptionMembers = {{
    {Id::RadioButton1, &TForm1::RadioButton1},
    {Id::RadioButton2, &TForm1::RadioButton2},
    {Id::RadioButton3, &TForm1::RadioButton3},
    {Id::RadioButton4, &TForm1::RadioButton4},
    {Id::RadioButton5, &TForm1::RadioButton5},
    {Id::RadioButton6, &TForm1::RadioButton6},
    {Id::RadioButton7, &TForm1::RadioButton7},
    {Id::RadioButton8, &TForm1::RadioButton8},
    {Id::RadioButton9, &TForm1::RadioButton9},
}};
static_assert(kLabelMembers.size() + kImageMembers.size() + kButtonMembers.size() + kEditMembers.size() +
                  kPanelMembers.size() + kOptionMembers.size() ==
              kComponentCount);
constexpr std::array<QAction * TForm1::*, kMenuEntryCount> kMenuMembers = {
    &TForm1::N1, &TForm1::N2, &TForm1::N3, &TForm1::N4, &TForm1::N5, &TForm1::N6, &TForm1::N7};

}  // namespace

TForm1::TForm1(HandlerRunner runHandler, char separator, QWidget* parent)
    : TForm(kFormBorderWidth, parent), runHandler_(std::move(runHandler)), handlers_(*this, separator) {
  setObjectName(ToQString(FormName()));
}

void TForm1::LoadDefinition() {
  setWindowTitle(ToQString(kFormCaption));
  setLayoutDirection(Qt::LeftToRight);  // the window reads left to right everywhere
  // The font follows the screen's text size; positions and sizes follow the
  // height of "0" in that font, against the design's 13 pixels.
  setFont(WindowFont(WindowFontPixelHeight(ScreenPixelsPerInch())));
  textHeight_ = QFontMetrics(font()).height();
  CreateComponents();
  PlaceComponents();
  CreateMenu();
  BindMembers();
  BindEvents();
  ArrangeTabOrder();
  const Size content = ContentExtent([this](Id component) {
    const QRect place = WidgetOf(component)->geometry();
    return Rect{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
  });
  SetContentExtent(QSize(content.width, content.height));
  SetOuterFrame(QRect(kFormLeft, kFormTop, kFormWidth, kFormHeight));
  // The first activation gives the focus to the first tab stop: the Go button.
  Button1->setFocus(Qt::OtherFocusReason);
}

// Each component of the definition, in creation order, under its parent,
// with its caption, font and the name a screen reader gives it.
void TForm1::CreateComponents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    // The definition puts every parent before its children.
    QWidget* parent = definition.parent ? WidgetOf(*definition.parent) : ClientArea();
    QWidget* widget = NewControl(definition, parent, palette());
    widget->setObjectName(ToQString(definition.name));
    if (definition.bold) {
      // Fonts of their own do not follow the screen's text size, only the
      // scaling by the measured text height.
      QFont bold = WindowFont(OwnFontPixelHeight(textHeight_));
      bold.setBold(true);
      widget->setFont(bold);
    }
    if (!definition.accessibleName.empty()) widget->setAccessibleName(ToQString(definition.accessibleName));
    components_.insert(widget->objectName(), widget);
    widgets_[IndexOf(definition.id)] = widget;
  }
}

// Each component at its place and size for the measured text height, then
// stacked as the window's rule has it.
void TForm1::PlaceComponents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    QWidget* widget = WidgetOf(definition.id);
    const Rect place = PlaceOf(definition, textHeight_, QFontMetrics(widget->font()).height());
    widget->move(place.left, place.top);
    // Labels size themselves to their caption; everything else keeps its size.
    if (definition.kind != ComponentKind::Label) widget->resize(place.Width(), place.Height());
  }
  for (const Id component : StackingOrder()) WidgetOf(component)->raise();
}

void TForm1::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(ToQString(MenuBarName()));
  MainMenu1->setFont(QApplication::font(MainMenu1));  // the system's menu font, not the window's
  // Marked right to left: on a right-to-left desktop the bar entries stand at
  // the right end and their drop-downs open leftwards; elsewhere it is an
  // ordinary bar.
  const bool rightToLeft = RightToLeftSupportEnabled();
  MainMenu1->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  std::array<QMenu*, kMenuEntryCount> dropDowns{};
  for (const MenuItemDefinition& item : FormMenu()) {
    const QString name = ToQString(item.name);
    const QString caption = ToQString(CaptionAtBuild(item.id));
    QAction* action = nullptr;
    if (!item.parent && HasEntries(item.id)) {
      QMenu* menu = MainMenu1->addMenu(caption);
      menu->setObjectName(name);
      menu->setLayoutDirection(Qt::LeftToRight);  // the entries inside keep their order
      OpenLeftwardsOnRightToLeftBar(menu, MainMenu1);
      dropDowns[IndexOf(item.id)] = menu;
      if (!LettersAtBuild(item.id)) {
        // Before it first shows.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, level = item.id] {
          if (menu->property("stelvaroLettersAssigned").toBool()) return;
          menu->setProperty("stelvaroLettersAssigned", true);
          AssignAccessLetters(level, menu->actions());
        });
      }
      action = menu->menuAction();
    } else if (!item.parent) {
      action = MainMenu1->addAction(caption);  // a command on the bar itself
    } else {
      action = dropDowns[IndexOf(*item.parent)]->addAction(caption);
    }
    action->setObjectName(name);
    // Stored, never drawn (a bar draws no marks) and never read or changed.
    action->setProperty("stelvaroChecked", item.checked);
    components_.insert(name, action);
    actions_[IndexOf(item.id)] = action;
  }
}

// One level of the menu takes its letters, in menu order.
void TForm1::AssignAccessLetters(MenuLevel level, const QList<QAction*>& entries) {
  const std::vector<std::string> captions = CaptionsWithLetters(level);
  if (captions.size() != static_cast<std::size_t>(entries.size()))
    throw Exception("the menu level does not match its definition");
  for (std::size_t i = 0; i < captions.size(); ++i) entries[static_cast<qsizetype>(i)]->setText(ToQString(captions[i]));
}

void TForm1::BindMembers() {
  auto bind = [this](const auto& table) {
    using Row = typename std::remove_cvref_t<decltype(table)>::value_type;
    for (const auto& row : table) {
      auto* control =
          qobject_cast<std::remove_pointer_t<std::remove_reference_t<decltype(this->*row.member)>>*>(WidgetOf(row.id));
      if (control == nullptr || Definition(row.id).kind != Row::kind)
        throw Exception("no control of its kind for " + std::string(ComponentName(row.id)));
      this->*row.member = control;
    }
  };
  bind(kLabelMembers);
  bind(kImageMembers);
  bind(kButtonMembers);
  bind(kEditMembers);
  bind(kPanelMembers);
  bind(kOptionMembers);
  for (std::size_t i = 0; i < kMenuEntryCount; ++i) this->*kMenuMembers[i] = actions_[i];
}

// Each control's click, and Button1's typed characters, run the handler its
// row names.
void TForm1::BindEvents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    QWidget* widget = WidgetOf(definition.id);
    if (definition.click != nullptr) {
      const auto run = [this, handler = definition.click] { Run([&] { (handlers_.*handler)(); }); };
      switch (definition.kind) {
        case ComponentKind::Button:
          connect(qobject_cast<TButton*>(widget), &QAbstractButton::clicked, this, run);
          break;
        case ComponentKind::RadioButton:
          connect(qobject_cast<TRadioButton*>(widget), &TRadioButton::becameChecked, this, run);
          break;
        case ComponentKind::Image: connect(qobject_cast<TImage*>(widget), &TImage::clicked, this, run); break;
        case ComponentKind::Label:
        case ComponentKind::Edit:
        case ComponentKind::Panel:
          throw Exception("a " + std::string(definition.name) + " takes no clicks in this window");
      }
    }
    if (definition.keyPress != nullptr) {
      auto* button = qobject_cast<TButton*>(widget);
      if (button == nullptr) throw Exception("only a button filters keys, not " + std::string(definition.name));
      button->onKeyPress = [this, handler = definition.keyPress](char& key) {
        Run([&] { (handlers_.*handler)(key); });
      };
    }
  }
  for (const MenuItemDefinition& item : FormMenu()) {
    if (item.click == nullptr) continue;
    connect(actions_[IndexOf(item.id)], &QAction::triggered, this,
            [this, handler = item.click] { Run([&] { (handlers_.*handler)(); }); });
  }
}

void TForm1::ArrangeTabOrder() {
  const std::vector<Id> order = TabOrder();
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(WidgetOf(order[i]), WidgetOf(order[i + 1]));
}

QObject* TForm1::Component(std::string_view name) const { return components_.value(ToQString(name)); }

QWidget* TForm1::WidgetOf(Id component) const {
  QWidget* widget = widgets_[IndexOf(component)];
  if (widget == nullptr) throw Exception("the window is not built yet");
  return widget;
}

template <typename T>
T& TForm1::Built(Id component) const {
  T* control = qobject_cast<T*>(WidgetOf(component));
  if (control == nullptr) throw Exception(std::string(ComponentName(component)) + " is not of the kind asked for");
  return *control;
}

std::string TForm1::Text(Id edit) const { return ToUtf8(Built<TEdit>(edit).text()); }

void TForm1::SetText(Id edit, std::string_view text) {
  // Emptying is clearing, which the field's undo can take back; a new text
  // starts the field's history afresh.
  if (text.empty()) {
    Built<TEdit>(edit).clear();
  } else {
    Built<TEdit>(edit).setText(ToQString(text));
  }
}

void TForm1::SetCaption(Id label, std::string_view caption) { Built<TLabel>(label).SetCaption(ToQString(caption)); }

void TForm1::Close() { close(); }

void TForm1::OpenLink(std::string_view address) { stelvaro::OpenLink(address); }

}  // namespace stelvaro
