#pragma once
// The main window's definition as data: every component with its kind,
// parent, place, size, tab order, caption and the handler its click runs, in
// creation order, one row each. Creation order decides stacking; a front end
// builds the window from this table in a loop.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace stelvaro {

class Form1Handlers;
// What a click runs (for an option: its becoming checked), and the key filter.
using ClickHandler = void (Form1Handlers::*)();
using KeyPressHandler = void (Form1Handlers::*)(char& Key);

enum class ComponentKind { Label, Image, Button, Edit, Panel, RadioButton };

enum class Colour { Inherited, BtnFace, InfoBk, Silver };

// What a control is for in this window, which its kind alone does not say:
// an arrangement or a screen reader goes by it.
enum class ControlRole {
  Prompt,            // a bold label naming the measurement field beside it
  GroupCaption,      // a label naming the options group under it
  Banner,            // the picture, a link
  Command,           // a push button
  MeasurementField,  // an edit field the user types a measurement into
  FactorField,       // a hidden edit field an option writes its factor into
  ResultsPanel,      // a panel of result lines
  ResultLine,        // a label a calculation writes
  OptionsGroup,      // a panel holding one group of options
  Option,            // an option of its group
};

// The kind of control each role is played by.
constexpr ComponentKind KindOf(ControlRole role) {
  switch (role) {
    case ControlRole::Prompt:
    case ControlRole::GroupCaption:
    case ControlRole::ResultLine: return ComponentKind::Label;
    case ControlRole::Banner: return ComponentKind::Image;
    case ControlRole::Command: return ComponentKind::Button;
    case ControlRole::MeasurementField:
    case ControlRole::FactorField: return ComponentKind::Edit;
    case ControlRole::ResultsPanel:
    case ControlRole::OptionsGroup: return ComponentKind::Panel;
    case ControlRole::Option: break;
  }
  return ComponentKind::RadioButton;
}

// Every component of the window, in creation order.
enum class Component {
  Label1,
  Label7,
  Label11,
  Label12,
  Label13,
  Image1,
  Button1,
  Edit2,
  Button2,
  Panel1,
  Button3,
  Panel2,
  Edit1,
  Edit3,
  Edit4,
  Edit5,
  Panel3,
  Panel4,
  Panel5,
  Label4,
  Label14,
  Label16,
  Label17,
  Label18,
  Label19,
  label3,
  Label15,
  Label6,
  Label8,
  Label9,
  Label10,
  RadioButton1,
  RadioButton2,
  RadioButton3,
  RadioButton4,
  RadioButton5,
  RadioButton6,
  RadioButton7,
  RadioButton8,
  RadioButton9,
};
inline constexpr std::size_t kComponentCount = 40;
constexpr std::size_t IndexOf(Component component) { return static_cast<std::size_t>(component); }

// The parent of a component that lies directly on the window.
inline constexpr std::optional<Component> kOnWindow = std::nullopt;

struct ComponentDefinition {
  Component id;
  std::string_view name;  // the design name, which the front end's control carries
  ComponentKind kind;
  ControlRole role;
  std::optional<Component> parent;  // always a panel created earlier
  int left, top, width, height;
  int tabOrder;  // -1 for labels and the picture
  std::string_view caption;
  ClickHandler click = nullptr;
  bool bold = false;
  Colour colour = Colour::Inherited;
  std::string_view accessibleName = {};  // what a screen reader calls it, where the caption does not say
  KeyPressHandler keyPress = nullptr;    // characters typed while it has the focus (buttons only)
};

// Window frame: the outer rectangle on the screen, frame and menu bar included.
inline constexpr int kFormLeft = 375, kFormTop = 30, kFormWidth = 615, kFormHeight = 373;
inline constexpr int kFormBorderWidth = 1;
inline constexpr std::string_view kFormCaption = "  The Stelvaro  v.3.0     The programmer Mirdask";

// The design's reference: 96 dots per inch, and 13 pixels of text height.
inline constexpr int kDesignPixelsPerInch = 96;
inline constexpr int kDesignTextHeight = 13;
inline constexpr int kDesignFontPixelHeight = 11;

// In creation order, which is the order of Component.
std::span<const ComponentDefinition> FormComponents();
const ComponentDefinition& Definition(Component component);

enum class MenuEntry { N1, N2, N3, N4, N5, N6, N7 };
inline constexpr std::size_t kMenuEntryCount = 7;
constexpr std::size_t IndexOf(MenuEntry entry) { return static_cast<std::size_t>(entry); }

// The parent of an entry on the bar itself.
inline constexpr std::optional<MenuEntry> kOnBar = std::nullopt;

struct MenuItemDefinition {
  MenuEntry id;
  std::string_view name;
  std::optional<MenuEntry> parent;  // always an entry on the bar, defined earlier
  std::string_view caption;
  ClickHandler click = nullptr;
  bool checked = false;
};

// In menu order, which is the order of MenuEntry.
std::span<const MenuItemDefinition> FormMenu();
const MenuItemDefinition& Definition(MenuEntry entry);

// The design names of the window itself, of its menu bar, and of each
// component and menu entry.
std::string_view FormName();
std::string_view MenuBarName();
std::string_view ComponentName(Component component);
std::string_view ComponentName(MenuEntry entry);

// The component with a design name, or nothing.
std::optional<Component> ComponentNamed(std::string_view name);

}  // namespace stelvaro
