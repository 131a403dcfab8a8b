#include "qt/t_form1.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <algorithm>
#include <iterator>

#include "calc/errors.h"
#include "form/colours.h"
#include "form/content_extent.h"
#include "form/scaling.h"
#include "form/stacking.h"
#include "form/tab_order.h"
#include "qt/drop_down_placement.h"
#include "qt/key_press.h"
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

// Qt's option groups move the check on by an arrow only from the checked
// option; characters come with their key.
constexpr KeyboardConvention kQtKeys{.arrowOptions = ArrowOptionRule::FromChecked};

}  // namespace

TForm1::TForm1(HandlerRunner runHandler, char separator, QWidget* parent)
    : TForm(kFormBorderWidth, parent),
      runHandler_(std::move(runHandler)),
      handlers_(*this, separator),
      options_(kQtKeys.optionTabStops),
      tabOrder_(TabOrder(kQtKeys)) {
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
  BindEvents();
  ArrangeTabOrder();
  const Size content = ContentExtent([this](Id component) {
    const QRect place = WidgetOf(component)->geometry();
    return Rect{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
  });
  SetContentExtent(QSize(content.width, content.height));
  SetOuterFrame(QRect(kFormLeft, kFormTop, kFormWidth, kFormHeight));
  FocusFirstTabStop();
}

// The first activation gives the focus to the first tab stop that is shown
// and enabled.
void TForm1::FocusFirstTabStop() {
  const std::optional<Id> first = NextTabStop(tabOrder_, std::nullopt, true, [this](Id component) {
    const QWidget* widget = WidgetOf(component);
    return IsTabStop(component, options_, kQtKeys) && !widget->isHidden() && widget->isEnabled();
  });
  if (first) WidgetOf(*first)->setFocus(Qt::OtherFocusReason);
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
    if (IsWindowed(definition.kind)) widget->installEventFilter(this);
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
  QMenuBar* bar = menuBar();
  bar->setObjectName(ToQString(MenuBarName()));
  bar->setFont(QApplication::font(bar));  // the system's menu font, not the window's
  components_.insert(bar->objectName(), bar);
  // Marked right to left: on a right-to-left desktop the bar entries stand at
  // the right end and their drop-downs open leftwards; elsewhere it is an
  // ordinary bar.
  const auto direction = [](ReadingOrder order) {
    return order == ReadingOrder::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
  };
  bar->setLayoutDirection(direction(MenuBarReadingOrder(RightToLeftSupportEnabled())));
  std::array<QMenu*, kMenuEntryCount> dropDowns{};
  for (const MenuItemDefinition& item : FormMenu()) {
    const QString name = ToQString(item.name);
    const QString caption = ToQString(menu_.MarkedCaption(item.id));
    QAction* action = nullptr;
    if (!item.parent && HasEntries(item.id)) {
      QMenu* menu = bar->addMenu(caption);
      menu->setObjectName(name);
      menu->setLayoutDirection(direction(kDropDownReadingOrder));
      OpenLeftwardsOnRightToLeftBar(menu, bar);
      dropDowns[IndexOf(item.id)] = menu;
      // Before it first shows, its entries take their letters.
      connect(menu, &QMenu::aboutToShow, this, [this, menu, level = item.id] {
        if (menu_.Opening(level)) ShowCaptions(level, menu->actions());
      });
      action = menu->menuAction();
    } else if (!item.parent) {
      action = bar->addAction(caption);  // a command on the bar itself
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

void TForm1::ShowCaptions(MenuEntry barEntry, const QList<QAction*>& entries) {
  const std::vector<MenuEntry> level = EntriesOf(barEntry);
  if (level.size() != static_cast<std::size_t>(entries.size()))
    throw Exception("the menu level does not match its definition");
  for (std::size_t i = 0; i < level.size(); ++i)
    entries[static_cast<qsizetype>(i)]->setText(ToQString(menu_.MarkedCaption(level[i])));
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
          connect(qobject_cast<TRadioButton*>(widget), &TRadioButton::clickedToCheck, this,
                  [this, option = definition.id] { ClickOption(option); });
          break;
        case ComponentKind::Image: connect(qobject_cast<TImage*>(widget), &TImage::clicked, this, run); break;
        case ComponentKind::Label:
        case ComponentKind::Edit:
        case ComponentKind::Panel:
          throw Exception("a " + std::string(definition.name) + " takes no clicks in this window");
      }
    }
    if (definition.keyPress != nullptr && definition.kind != ComponentKind::Button)
      throw Exception("only a button filters keys, not " + std::string(definition.name));
  }
  for (const MenuItemDefinition& item : FormMenu()) {
    if (item.click == nullptr) continue;
    connect(actions_[IndexOf(item.id)], &QAction::triggered, this,
            [this, handler = item.click] { Run([&] { (handlers_.*handler)(); }); });
  }
}

// Tab itself goes by the key rules; the toolkit's chain, which screen
// readers and focus-chain walks follow, is kept the same. Each option shows
// its state as at start.
void TForm1::ArrangeTabOrder() {
  for (std::size_t i = 0; i + 1 < tabOrder_.size(); ++i)
    QWidget::setTabOrder(WidgetOf(tabOrder_[i]), WidgetOf(tabOrder_[i + 1]));
  for (const OptionState& state : options_.States())
    Built<TRadioButton>(state.option).Show(state.checked, state.tabStop);
}

void TForm1::ClickOption(Id option) {
  const OptionGroups::Click click = options_.Clicked(option);
  for (const OptionState& state : click.shown) Built<TRadioButton>(state.option).Show(state.checked, state.tabStop);
  if (click.runHandler) Run([&] { (handlers_.*Definition(option).click)(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return TForm::eventFilter(watched, event);
  const std::optional<Id> focused = ComponentOf(watched);
  if (!focused) return false;
  bool taken = false;
  Run([&] { taken = KeyPressed(*focused, static_cast<const QKeyEvent&>(*event)); });
  return taken;
}

bool TForm1::KeyPressed(Id focused, const QKeyEvent& event) {
  const KeyContext context{kQtKeys, tabOrder_, options_,
                           [this](Id candidate) {
                             const QWidget* widget = WidgetOf(candidate);
                             return widget->isVisible() && widget->isEnabled();
                           },
                           focused};
  const KeyAction action = WhatKeyDoes(context, KeyPressOf(event));
  CarryOut(action, focused);
  return action.taken;
}

// In the order the rules give: focus, check, click, key filter. The menu is
// Qt's own.
void TForm1::CarryOut(const KeyAction& action, Id focused) {
  if (action.focus) {
    QWidget* target = WidgetOf(*action.focus);
    target->setFocus(Qt::TabFocusReason);
    Scroller()->ensureWidgetVisible(target);
    if (action.selectAll) Built<TEdit>(*action.focus).selectAll();
  }
  if (action.check) ClickOption(*action.check);
  if (action.click) {
    if (auto* button = qobject_cast<TButton*>(WidgetOf(*action.click))) {
      button->click();
    } else if (const ClickHandler click = Definition(*action.click).click) {
      Run([&] { (handlers_.*click)(); });
    }
  }
  if (action.filter) {
    if (const KeyPressHandler filter = Definition(focused).keyPress) {
      char key = *action.filter;
      Run([&] { (handlers_.*filter)(key); });
    }
  }
}

std::optional<Id> TForm1::ComponentOf(const QObject* object) const {
  const auto found = std::find(widgets_.begin(), widgets_.end(), object);
  if (object == nullptr || found == widgets_.end()) return std::nullopt;
  return static_cast<Id>(found - widgets_.begin());
}

void TForm1::ThrowNotNamed(std::string_view name) {
  throw Exception("the window has no " + std::string(name) + " of the class asked for");
}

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
