#include "ui/t_form1.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <iterator>

#include "calc/body_proportions.h"
#include "calc/errors.h"
#include "calc/factor_texts.h"
#include "calc/nutrition.h"
#include "ui/drop_down_placement.h"
#include "ui/form_layout.h"
#include "ui/handler_errors.h"
#include "ui/links.h"
#include "ui/menu_access_letters.h"
#include "ui/mul_div.h"
#include "ui/right_to_left_support.h"
#include "ui/screen_scaling.h"
#include "ui/system_colours.h"
#include "ui/t_button.h"
#include "ui/t_edit.h"
#include "ui/t_image.h"
#include "ui/t_label.h"
#include "ui/t_panel.h"
#include "ui/t_radio_button.h"
#include "ui/window_font.h"

namespace stelvaro {

TForm1* Form1 = nullptr;

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QColor PanelColour(Colour colour, const QPalette& palette) {
  switch (colour) {
    case Colour::InfoBk: return ColourOf(SystemColour::InfoBk, palette);
    case Colour::Silver: return ColourOf(SystemColour::Silver, palette);
    case Colour::BtnFace:
    case Colour::Inherited: break;
  }
  return ColourOf(SystemColour::BtnFace, palette);
}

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
    case ComponentKind::Panel: return new TPanel(parent, PanelColour(definition.colour, windowColours));
    case ComponentKind::RadioButton: {
      auto* option = new TRadioButton(parent);
      option->setText(caption);
      return option;
    }
  }
  throw Exception("unknown kind of component: " + std::string(definition.name));
}

template <typename T, typename Id>
struct MemberBinding {
  Id id;
  T* TForm1::*member;
};
template <typename T>
using ControlBinding = MemberBinding<T, Control>;

constexpr ControlBinding<TLabel> kLabelMembers[] = {
    {Control::Label1, &TForm1::Label1},   {Control::Label7, &TForm1::Label7},   {Control::Label11, &TForm1::Label11},
    {Control::Label12, &TForm1::Label12}, {Control::Label13, &TForm1::Label13},
};
constexpr ControlBinding<TImage> kImageMembers[] = {{Control::Image1, &TForm1::Image1}};
constexpr ControlBinding<TButton> kButtonMembers[] = {
    {Control::Button1, &TForm1::Button1}, {Control::Button2, &TForm1::Button2}, {Control::Button3, &TForm1::Button3}};
constexpr ControlBinding<TPanel> kPanelMembers[] = {{Control::Panel1, &TForm1::Panel1},
                                                    {Control::Panel2, &TForm1::Panel2},
                                                    {Control::Panel3, &TForm1::Panel3},
                                                    {Control::Panel4, &TForm1::Panel4},
                                                    {Control::Panel5, &TForm1::Panel5}};
// The next two are in their enumeration's order: EditOf and LabelOf index them.
constexpr MemberBinding<TEdit, EditField> kEditMembers[] = {{EditField::Edit1, &TForm1::Edit1},
                                                            {EditField::Edit2, &TForm1::Edit2},
                                                            {EditField::Edit3, &TForm1::Edit3},
                                                            {EditField::Edit4, &TForm1::Edit4},
                                                            {EditField::Edit5, &TForm1::Edit5}};
constexpr MemberBinding<TLabel, ResultLabel> kResultLabelMembers[] = {
    {ResultLabel::label3, &TForm1::label3},   {ResultLabel::Label4, &TForm1::Label4},
    {ResultLabel::Label14, &TForm1::Label14}, {ResultLabel::Label15, &TForm1::Label15},
    {ResultLabel::Label16, &TForm1::Label16}, {ResultLabel::Label17, &TForm1::Label17},
    {ResultLabel::Label18, &TForm1::Label18}, {ResultLabel::Label19, &TForm1::Label19},
    {ResultLabel::Label6, &TForm1::Label6},   {ResultLabel::Label8, &TForm1::Label8},
    {ResultLabel::Label9, &TForm1::Label9},   {ResultLabel::Label10, &TForm1::Label10}};
constexpr MemberBinding<TRadioButton, OptionButton> kOptionMembers[] = {
    {OptionButton::RadioButton1, &TForm1::RadioButton1}, {OptionButton::RadioButton2, &TForm1::RadioButton2},
    {OptionButton::RadioButton3, &TForm1::RadioButton3}, {OptionButton::RadioButton4, &TForm1::RadioButton4},
    {OptionButton::RadioButton5, &TForm1::RadioButton5}, {OptionButton::RadioButton6, &TForm1::RadioButton6},
    {OptionButton::RadioButton7, &TForm1::RadioButton7}, {OptionButton::RadioButton8, &TForm1::RadioButton8},
    {OptionButton::RadioButton9, &TForm1::RadioButton9}};
constexpr MemberBinding<QAction, MenuEntry> kMenuMembers[] = {
    {MenuEntry::N1, &TForm1::N1}, {MenuEntry::N2, &TForm1::N2}, {MenuEntry::N3, &TForm1::N3},
    {MenuEntry::N4, &TForm1::N4}, {MenuEntry::N5, &TForm1::N5}, {MenuEntry::N6, &TForm1::N6},
    {MenuEntry::N7, &TForm1::N7}};

template <typename Binding, std::size_t N>
constexpr bool InEnumerationOrder(const Binding (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(table[i].id) != i) return false;
  }
  return true;
}
static_assert(InEnumerationOrder(kEditMembers) && std::size(kEditMembers) == kEditFieldCount);
static_assert(InEnumerationOrder(kResultLabelMembers) && std::size(kResultLabelMembers) == kResultLabelCount);

// Which handler each component's click (or, for an option, its becoming
// checked) runs.
template <typename T>
struct ClickBinding {
  T* TForm1::*sender;
  void (TForm1::*handler)(QObject*);
};
constexpr ClickBinding<TButton> kButtonClicks[] = {
    {&TForm1::Button1, &TForm1::Button1Click},
    {&TForm1::Button2, &TForm1::Button2Click},
    {&TForm1::Button3, &TForm1::Button3Click},
};
constexpr ClickBinding<QAction> kMenuClicks[] = {
    {&TForm1::N3, &TForm1::N3Click}, {&TForm1::N2, &TForm1::N2Click}, {&TForm1::N4, &TForm1::N4Click},
    {&TForm1::N6, &TForm1::N6Click}, {&TForm1::N7, &TForm1::N7Click},
};
constexpr ClickBinding<TRadioButton> kOptionClicks[] = {
    {&TForm1::RadioButton1, &TForm1::RadioButton1Click}, {&TForm1::RadioButton2, &TForm1::RadioButton2Click},
    {&TForm1::RadioButton3, &TForm1::RadioButton3Click}, {&TForm1::RadioButton4, &TForm1::RadioButton4Click},
    {&TForm1::RadioButton5, &TForm1::RadioButton5Click}, {&TForm1::RadioButton6, &TForm1::RadioButton6Click},
    {&TForm1::RadioButton7, &TForm1::RadioButton7Click}, {&TForm1::RadioButton8, &TForm1::RadioButton8Click},
    {&TForm1::RadioButton9, &TForm1::RadioButton9Click},
};
constexpr ClickBinding<TImage> kImageClicks[] = {{&TForm1::Image1, &TForm1::Image1Click}};

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(kFormBorderWidth, parent) { setObjectName(ToQString(FormName())); }

void TForm1::LoadDefinition() {
  setWindowTitle(ToQString(kFormCaption));
  setLayoutDirection(Qt::LeftToRight);  // the window reads left to right everywhere
  // The font follows the screen's text size; positions and sizes follow the
  // height of "0" in that font, against the design's 13 pixels.
  setFont(WindowFont(MulDiv(kDesignFontPixelHeight, ScreenPixelsPerInch(), kDesignPixelsPerInch)));
  textHeight_ = QFontMetrics(font()).height();
  CreateComponents();
  PlaceComponents();
  CreateMenu();
  BindMembers();
  BindEvents();
  ArrangeTabOrder();
  UpdateContentExtent();
  SetOuterFrame(QRect(kFormLeft, kFormTop, kFormWidth, kFormHeight));
  // The first activation gives the focus to the first tab stop: the Go button.
  Button1->setFocus(Qt::OtherFocusReason);
}

// Each component of the definition, in creation order, under its parent,
// with its caption, font and the name a screen reader gives it.
void TForm1::CreateComponents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    QWidget* parent = definition.parent.empty()
                          ? ClientArea()
                          : qobject_cast<QWidget*>(components_.value(ToQString(definition.parent)));
    if (parent == nullptr) throw Exception("no parent named " + std::string(definition.parent));
    QWidget* widget = NewControl(definition, parent, palette());
    widget->setObjectName(ToQString(definition.name));
    if (definition.bold) {
      // Fonts of their own do not follow the screen's text size, only the
      // scaling by the measured text height.
      QFont bold = WindowFont(MulDiv(kDesignFontPixelHeight, textHeight_, kDesignTextHeight));
      bold.setBold(true);
      widget->setFont(bold);
    }
    if (!definition.accessibleName.empty()) widget->setAccessibleName(ToQString(definition.accessibleName));
    components_.insert(widget->objectName(), widget);
  }
}

// Each component at its place and size, scaled to the measured text height,
// then stacked: labels and the picture have no window of their own, so they
// lie under every windowed control of their parent, among themselves in
// creation order.
void TForm1::PlaceComponents() {
  const auto definitions = FormComponents();
  auto widgetOf = [this](const ComponentDefinition& definition) {
    return qobject_cast<QWidget*>(components_.value(ToQString(definition.name)));
  };
  for (const ComponentDefinition& definition : definitions) {
    QWidget* widget = widgetOf(definition);
    QRect place(definition.left, definition.top, definition.width, definition.height);
    if (textHeight_ != kDesignTextHeight) {
      place = ScaleRect(place, textHeight_, kDesignTextHeight);
      // An edit field's height is what its font gives it.
      if (definition.kind == ComponentKind::Edit) place.setHeight(QFontMetrics(widget->font()).height() + 8);
    }
    widget->move(place.topLeft());
    // Labels size themselves to their caption; everything else keeps its size.
    if (definition.kind != ComponentKind::Label) widget->resize(place.size());
  }
  for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
    if (it->kind == ComponentKind::Label || it->kind == ComponentKind::Image) widgetOf(*it)->lower();
  }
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
  QHash<QString, QMenu*> dropDowns;
  for (const MenuItemDefinition& item : FormMenu()) {
    const QString name = ToQString(item.name);
    const QString caption = ToQString(MarkAccessLetter(item.caption, std::nullopt));
    QAction* action = nullptr;
    const bool hasEntries = std::any_of(FormMenu().begin(), FormMenu().end(),
                                        [&](const MenuItemDefinition& other) { return other.parent == item.name; });
    if (item.parent.empty() && hasEntries) {
      QMenu* menu = MainMenu1->addMenu(caption);
      menu->setObjectName(name);
      menu->setLayoutDirection(Qt::LeftToRight);  // the entries inside keep their order
      OpenLeftwardsOnRightToLeftBar(menu, MainMenu1);
      dropDowns.insert(name, menu);
      // A drop-down's letters are chosen when it first opens, before it shows.
      connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        if (menu->property("stelvaroLettersAssigned").toBool()) return;
        menu->setProperty("stelvaroLettersAssigned", true);
        AssignAccessLetters(menu->actions());
      });
      action = menu->menuAction();
    } else if (item.parent.empty()) {
      action = MainMenu1->addAction(caption);  // a command on the bar itself
    } else {
      action = dropDowns.value(ToQString(item.parent))->addAction(caption);
    }
    action->setObjectName(name);
    // Stored, never drawn (a bar draws no marks) and never read or changed.
    action->setProperty("stelvaroChecked", item.checked);
    components_.insert(name, action);
  }
  // The bar's own letters, when it is built.
  AssignAccessLetters(MainMenu1->actions());
}

// One level of the menu takes its letters from the entries' captions as
// designed, in menu order.
void TForm1::AssignAccessLetters(const QList<QAction*>& entries) {
  std::vector<std::string_view> captions;
  for (QAction* entry : entries) {
    const auto found = std::find_if(FormMenu().begin(), FormMenu().end(), [&](const MenuItemDefinition& item) {
      return ToQString(item.name) == entry->objectName();
    });
    if (found == FormMenu().end())
      throw Exception("menu entry without a definition: " + entry->objectName().toStdString());
    captions.push_back(found->caption);
  }
  const auto positions = AccessLetterPositions(captions);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    entries[static_cast<qsizetype>(i)]->setText(ToQString(MarkAccessLetter(captions[i], positions[i])));
  }
}

void TForm1::BindMembers() {
  auto bind = [this](const auto& table) {
    for (const auto& binding : table) {
      using Target = std::remove_pointer_t<std::remove_reference_t<decltype(this->*binding.member)>>;
      const std::string_view name = ComponentName(binding.id);
      this->*binding.member = qobject_cast<Target*>(components_.value(ToQString(name)));
      if (this->*binding.member == nullptr) throw Exception("no component named " + std::string(name));
    }
  };
  bind(kLabelMembers);
  bind(kImageMembers);
  bind(kButtonMembers);
  bind(kResultLabelMembers);
  bind(kEditMembers);
  bind(kPanelMembers);
  bind(kOptionMembers);
  bind(kMenuMembers);
}

void TForm1::BindEvents() {
  auto bind = [this](const auto& table, auto signal) {
    for (const auto& binding : table) {
      QObject* sender = this->*binding.sender;
      const auto handler = binding.handler;
      connect(this->*binding.sender, signal, this,
              [this, sender, handler] { RunHandler([&] { (this->*handler)(sender); }); });
    }
  };
  bind(kButtonClicks, &QAbstractButton::clicked);
  bind(kMenuClicks, &QAction::triggered);
  bind(kOptionClicks, &TRadioButton::becameChecked);
  bind(kImageClicks, &TImage::clicked);
  Button1->onKeyPress = [this](char& key) { RunHandler([&] { Button1KeyPress(Button1, key); }); };
}

void TForm1::ArrangeTabOrder() {
  // Depth first: the window's controls by tab order, each followed at once by
  // its own children by theirs.
  const auto definitions = FormComponents();
  auto childrenOf = [&](std::string_view parent) {
    std::vector<const ComponentDefinition*> children;
    for (const ComponentDefinition& definition : definitions) {
      if (definition.parent == parent && definition.tabOrder >= 0) children.push_back(&definition);
    }
    std::sort(children.begin(), children.end(), [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    return children;
  };
  QList<QWidget*> order;
  for (const ComponentDefinition* control : childrenOf("")) {
    order.append(qobject_cast<QWidget*>(components_.value(ToQString(control->name))));
    for (const ComponentDefinition* child : childrenOf(control->name)) {
      order.append(qobject_cast<QWidget*>(components_.value(ToQString(child->name))));
    }
  }
  for (qsizetype i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

QObject* TForm1::Component(std::string_view name) const { return components_.value(ToQString(name)); }

TEdit& TForm1::EditOf(EditField field) const {
  TEdit* edit = this->*kEditMembers[IndexOf(field)].member;
  if (edit == nullptr) throw Exception("the window is not built yet");
  return *edit;
}

TLabel& TForm1::LabelOf(ResultLabel label) const {
  TLabel* caption = this->*kResultLabelMembers[IndexOf(label)].member;
  if (caption == nullptr) throw Exception("the window is not built yet");
  return *caption;
}

std::string TForm1::FieldText(EditField field) const { return EditOf(field).text().toStdString(); }

void TForm1::SetCaption(ResultLabel label, std::string caption) {
  LabelOf(label).SetCaption(QString::fromStdString(caption));
}

// Go: the body proportions, then the nutrition; an error in the first skips
// the second.
void TForm1::Go() {
  ShowBodyProportions(*this);
  ShowNutrition(*this);
}

// Clear empties the two measurements and the twelve result lines; the options
// chosen and the factor fields stay for the next Go.
void TForm1::Clear() {
  Edit1->clear();
  Edit2->clear();
  for (ResultLabel label : kBodyLabels) SetCaption(label, {});
  for (ResultLabel label : kNutritionLabels) SetCaption(label, {});
}

void TForm1::WriteFactor(OptionButton option) {
  const FactorOption& factor = FactorOptionOf(option);
  EditOf(factor.field).setText(QString::fromStdString(FactorText(factor)));
}

void TForm1::Button1Click(QObject*) { Go(); }
void TForm1::N3Click(QObject*) { Go(); }
void TForm1::Button2Click(QObject*) { Clear(); }
void TForm1::N2Click(QObject*) { Clear(); }
void TForm1::Button3Click(QObject*) { close(); }
void TForm1::N4Click(QObject*) { close(); }

// Shift+Enter on the Go button arrives here as a carriage return: the body
// proportions only. Other characters are let through or discarded; on a
// button neither shows.
void TForm1::Button1KeyPress(QObject*, char& Key) {
  if (Key == '\r') {
    ShowBodyProportions(*this);
    return;
  }
  const bool digit = Key >= '0' && Key <= '9';
  const bool firstComma = Key == ',' && !Edit1->text().contains(QLatin1Char(','));
  if (Key != '\b' && !digit && !firstComma) Key = '\0';
}

void TForm1::RadioButton1Click(QObject*) { WriteFactor(OptionButton::RadioButton1); }
void TForm1::RadioButton2Click(QObject*) { WriteFactor(OptionButton::RadioButton2); }
void TForm1::RadioButton3Click(QObject*) { WriteFactor(OptionButton::RadioButton3); }
void TForm1::RadioButton4Click(QObject*) { WriteFactor(OptionButton::RadioButton4); }
void TForm1::RadioButton5Click(QObject*) { WriteFactor(OptionButton::RadioButton5); }
void TForm1::RadioButton6Click(QObject*) { WriteFactor(OptionButton::RadioButton6); }
void TForm1::RadioButton7Click(QObject*) { WriteFactor(OptionButton::RadioButton7); }
void TForm1::RadioButton8Click(QObject*) { WriteFactor(OptionButton::RadioButton8); }
void TForm1::RadioButton9Click(QObject*) { WriteFactor(OptionButton::RadioButton9); }

void TForm1::N6Click(QObject*) { OpenLink(kAuthorMailLink); }
void TForm1::Image1Click(QObject*) { OpenLink(kHomePageLink); }
void TForm1::N7Click(QObject*) { OpenLink(kProductPageLink); }

}  // namespace stelvaro
