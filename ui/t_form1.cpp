#include "ui/t_form1.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "calc/body_proportions.h"
#include "ui/drop_down_placement.h"
#include "calc/errors.h"
#include "calc/factor_texts.h"
#include "ui/form_layout.h"
#include "ui/handler_errors.h"
#include "ui/links.h"
#include "ui/menu_access_letters.h"
#include "ui/mul_div.h"
#include "calc/nutrition.h"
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

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

template <typename T>
struct MemberBinding {
  std::string_view name;
  T* TForm1::*member;
};

constexpr MemberBinding<TLabel> kLabelMembers[] = {
    {"Label1", &TForm1::Label1},   {"Label7", &TForm1::Label7},   {"Label11", &TForm1::Label11},
    {"Label12", &TForm1::Label12}, {"Label13", &TForm1::Label13}, {"label3", &TForm1::label3},
    {"Label4", &TForm1::Label4},   {"Label14", &TForm1::Label14}, {"Label15", &TForm1::Label15},
    {"Label16", &TForm1::Label16}, {"Label17", &TForm1::Label17}, {"Label18", &TForm1::Label18},
    {"Label19", &TForm1::Label19}, {"Label6", &TForm1::Label6},   {"Label8", &TForm1::Label8},
    {"Label9", &TForm1::Label9},   {"Label10", &TForm1::Label10},
};
constexpr MemberBinding<TImage> kImageMembers[] = {{"Image1", &TForm1::Image1}};
constexpr MemberBinding<TButton> kButtonMembers[] = {
    {"Button1", &TForm1::Button1}, {"Button2", &TForm1::Button2}, {"Button3", &TForm1::Button3}};
constexpr MemberBinding<TEdit> kEditMembers[] = {{"Edit1", &TForm1::Edit1}, {"Edit2", &TForm1::Edit2},
                                                 {"Edit3", &TForm1::Edit3}, {"Edit4", &TForm1::Edit4},
                                                 {"Edit5", &TForm1::Edit5}};
constexpr MemberBinding<TPanel> kPanelMembers[] = {{"Panel1", &TForm1::Panel1}, {"Panel2", &TForm1::Panel2},
                                                   {"Panel3", &TForm1::Panel3}, {"Panel4", &TForm1::Panel4},
                                                   {"Panel5", &TForm1::Panel5}};
constexpr MemberBinding<TRadioButton> kRadioMembers[] = {
    {"RadioButton1", &TForm1::RadioButton1}, {"RadioButton2", &TForm1::RadioButton2},
    {"RadioButton3", &TForm1::RadioButton3}, {"RadioButton4", &TForm1::RadioButton4},
    {"RadioButton5", &TForm1::RadioButton5}, {"RadioButton6", &TForm1::RadioButton6},
    {"RadioButton7", &TForm1::RadioButton7}, {"RadioButton8", &TForm1::RadioButton8},
    {"RadioButton9", &TForm1::RadioButton9}};
constexpr MemberBinding<QAction> kMenuMembers[] = {{"N1", &TForm1::N1}, {"N2", &TForm1::N2}, {"N3", &TForm1::N3},
                                                   {"N4", &TForm1::N4}, {"N5", &TForm1::N5}, {"N6", &TForm1::N6},
                                                   {"N7", &TForm1::N7}};

// Which handler each component's click (or, for an option, its becoming
// checked) runs.
struct ClickBinding {
  std::string_view component;
  void (TForm1::*handler)(QObject*);
};
constexpr ClickBinding kClickBindings[] = {
    {"Button1", &TForm1::Button1Click},           {"N3", &TForm1::N3Click},
    {"Button2", &TForm1::Button2Click},           {"N2", &TForm1::N2Click},
    {"Button3", &TForm1::Button3Click},           {"N4", &TForm1::N4Click},
    {"RadioButton1", &TForm1::RadioButton1Click}, {"RadioButton2", &TForm1::RadioButton2Click},
    {"RadioButton3", &TForm1::RadioButton3Click}, {"RadioButton4", &TForm1::RadioButton4Click},
    {"RadioButton5", &TForm1::RadioButton5Click}, {"RadioButton6", &TForm1::RadioButton6Click},
    {"RadioButton7", &TForm1::RadioButton7Click}, {"RadioButton8", &TForm1::RadioButton8Click},
    {"RadioButton9", &TForm1::RadioButton9Click}, {"N6", &TForm1::N6Click},
    {"Image1", &TForm1::Image1Click},             {"N7", &TForm1::N7Click},
};

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(kFormBorderWidth, parent) { setObjectName(QStringLiteral("Form1")); }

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
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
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
    if (found == FormMenu().end()) throw Exception("menu entry without a definition: " + entry->objectName().toStdString());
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
      this->*binding.member = qobject_cast<Target*>(components_.value(ToQString(binding.name)));
      if (this->*binding.member == nullptr) throw Exception("no component named " + std::string(binding.name));
    }
  };
  bind(kLabelMembers);
  bind(kImageMembers);
  bind(kButtonMembers);
  bind(kEditMembers);
  bind(kPanelMembers);
  bind(kRadioMembers);
  bind(kMenuMembers);
}

void TForm1::BindEvents() {
  for (const ClickBinding& binding : kClickBindings) {
    QObject* sender = components_.value(ToQString(binding.component));
    const auto handler = binding.handler;
    auto run = [this, sender, handler] { RunHandler([&] { (this->*handler)(sender); }); };
    if (auto* option = qobject_cast<TRadioButton*>(sender)) {
      connect(option, &TRadioButton::becameChecked, this, run);
    } else if (auto* button = qobject_cast<QAbstractButton*>(sender)) {
      connect(button, &QAbstractButton::clicked, this, run);
    } else if (auto* image = qobject_cast<TImage*>(sender)) {
      connect(image, &TImage::clicked, this, run);
    } else if (auto* action = qobject_cast<QAction*>(sender)) {
      connect(action, &QAction::triggered, this, run);
    }
  }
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
    std::sort(children.begin(), children.end(),
              [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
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

std::string TForm1::FieldText(std::string_view editName) const {
  const auto* edit = qobject_cast<const TEdit*>(Component(editName));
  if (edit == nullptr) throw Exception("no edit field named " + std::string(editName));
  return edit->text().toStdString();
}

void TForm1::SetCaption(std::string_view labelName, std::string caption) {
  auto* label = qobject_cast<TLabel*>(Component(labelName));
  if (label == nullptr) throw Exception("no label named " + std::string(labelName));
  label->SetCaption(QString::fromStdString(caption));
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
  for (std::string_view label : kBodyLabels) SetCaption(label, {});
  for (std::string_view label : kNutritionLabels) SetCaption(label, {});
}

void TForm1::WriteFactor(std::string_view optionButton) {
  const std::optional<FactorOption> option = FindFactorOptionByButton(optionButton);
  auto* field = qobject_cast<TEdit*>(Component(option->field));
  field->setText(QString::fromStdString(FactorText(*option)));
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

void TForm1::RadioButton1Click(QObject*) { WriteFactor("RadioButton1"); }
void TForm1::RadioButton2Click(QObject*) { WriteFactor("RadioButton2"); }
void TForm1::RadioButton3Click(QObject*) { WriteFactor("RadioButton3"); }
void TForm1::RadioButton4Click(QObject*) { WriteFactor("RadioButton4"); }
void TForm1::RadioButton5Click(QObject*) { WriteFactor("RadioButton5"); }
void TForm1::RadioButton6Click(QObject*) { WriteFactor("RadioButton6"); }
void TForm1::RadioButton7Click(QObject*) { WriteFactor("RadioButton7"); }
void TForm1::RadioButton8Click(QObject*) { WriteFactor("RadioButton8"); }
void TForm1::RadioButton9Click(QObject*) { WriteFactor("RadioButton9"); }

void TForm1::N6Click(QObject*) { OpenLink(kAuthorMailLink); }
void TForm1::Image1Click(QObject*) { OpenLink(kHomePageLink); }
void TForm1::N7Click(QObject*) { OpenLink(kProductPageLink); }

}  // namespace stelvaro
