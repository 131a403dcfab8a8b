#pragma once
// The main window's definition as data: every component with its kind,
// parent, place, size, tab order and caption, in creation order. Creation
// order decides stacking; the window builds itself from this table in a loop.

#include <array>
#include <span>
#include <string_view>

#include "calc/factor_texts.h"
#include "calc/form_fields.h"

namespace stelvaro {

enum class ComponentKind { Label, Image, Button, Edit, Panel, RadioButton };

enum class Colour { Inherited, BtnFace, InfoBk, Silver };

struct ComponentDefinition {
  ComponentKind kind;
  std::string_view name;
  std::string_view parent;  // empty: the window itself
  int left, top, width, height;
  int tabOrder;  // -1 for labels and the picture
  std::string_view caption;
  bool bold = false;
  Colour colour = Colour::Inherited;
  std::string_view accessibleName = {};  // what a screen reader calls it, where the caption does not say
};

// Window frame: the outer rectangle on the screen, frame and menu bar included.
inline constexpr int kFormLeft = 375, kFormTop = 30, kFormWidth = 615, kFormHeight = 373;
inline constexpr int kFormBorderWidth = 1;
inline constexpr std::string_view kFormCaption = "  The Stelvaro  v.3.0     The programmer Mirdask";

// The design's reference: 96 dots per inch, and 13 pixels of text height.
inline constexpr int kDesignPixelsPerInch = 96;
inline constexpr int kDesignTextHeight = 13;
inline constexpr int kDesignFontPixelHeight = 11;

std::span<const ComponentDefinition> FormComponents();

struct MenuItemDefinition {
  std::string_view name;
  std::string_view parent;  // empty: on the bar
  std::string_view caption;
  bool checked = false;
};

std::span<const MenuItemDefinition> FormMenu();

// The components that the window's code addresses besides the edit fields,
// the result labels and the options, and the menu entries.
enum class Control {
  Label1,
  Label7,
  Label11,
  Label12,
  Label13,
  Image1,
  Button1,
  Button2,
  Button3,
  Panel1,
  Panel2,
  Panel3,
  Panel4,
  Panel5,
};
enum class MenuEntry { N1, N2, N3, N4, N5, N6, N7 };

// The design names of the window itself and of its menu bar.
std::string_view FormName();
std::string_view MenuBarName();

// The design name that each identifier's widget carries as its object name.
std::string_view ComponentName(EditField field);
std::string_view ComponentName(ResultLabel label);
std::string_view ComponentName(OptionButton option);
std::string_view ComponentName(Control control);
std::string_view ComponentName(MenuEntry entry);

}  // namespace stelvaro
