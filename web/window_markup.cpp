#include "web/window_markup.h"

#include <utility>
#include <vector>

#include "calc/errors.h"
#include "form/menu_levels.h"
#include "form/menu_state.h"
#include "form/option_groups.h"
#include "form/scaling.h"
#include "form/stacking.h"
#include "form/tab_order.h"
#include "web/control_style.h"
#include "web/menu_caption.h"
#include "web/page_keys.h"
#include "web/touch_style.h"

namespace stelvaro {

namespace {

constexpr std::string_view kEmptyWindow = R"(<div id="Window" class="window"></div>)";
constexpr std::string_view kTitle = "<title>";
constexpr std::string_view kTitleEnd = "</title>";

struct Element {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // before the children
  std::vector<Element> children;

  Element& Set(std::string name, std::string value) {
    attributes.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

bool IsVoid(std::string_view tag) { return tag == "input" || tag == "img"; }

// An element with no tag is a text node.
void Serialize(const Element& element, std::string& out) {
  if (element.tag.empty()) {
    out += Escaped(element.text);
    return;
  }
  out += "<" + element.tag;
  for (const auto& [name, value] : element.attributes) out += " " + name + "=\"" + Escaped(value) + "\"";
  out += ">";
  if (IsVoid(element.tag)) return;
  out += Escaped(element.text);
  for (const Element& child : element.children) Serialize(child, out);
  out += "</" + element.tag + ">";
}

std::string_view KindClass(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Label: return "label";
    case ComponentKind::Image: return "image";
    case ComponentKind::Button: return "button";
    case ComponentKind::Edit: return "edit";
    case ComponentKind::Panel: return "panel";
    case ComponentKind::RadioButton: return "option";
  }
  return "";
}

// The page's tab stops at start do not depend on the system's menu keys.
constexpr KeyboardConvention kKeys = PageKeys(false);

// The element that stands for a component, by its kind; an option is a label
// holding its radio input and its caption, so that a tap on the caption
// checks it.
Element ControlElement(const ComponentDefinition& definition) {
  const OptionGroups options(kKeys.optionTabStops);  // as at start
  const auto tabIndex = [&](Component c) { return IsTabStop(c, options, kKeys) ? "0" : "-1"; };
  const std::string name(definition.name);
  Element element;
  switch (definition.kind) {
    case ComponentKind::Label:
      element.tag = "span";
      element.text = definition.caption;
      break;
    case ComponentKind::Image:
      element.tag = "div";
      element.Set("role", "link");
      element.children.push_back(Element{"img", {{"src", "banner.jpg"}, {"alt", ""}, {"draggable", "false"}}, "", {}});
      break;
    case ComponentKind::Button:
      element.tag = "button";
      element.Set("type", "button");
      element.text = definition.caption;
      break;
    case ComponentKind::Edit:
      element.tag = "input";
      element.Set("type", "text").Set("autocomplete", "off").Set("spellcheck", "false");
      // The two measurements: a keyboard with digits and the separator on a phone.
      if (definition.role == ControlRole::MeasurementField) element.Set("inputmode", "decimal");
      break;
    case ComponentKind::Panel:
      element.tag = "div";
      // What a screen reader makes of a panel: the result panels are regions
      // (announced as a whole by the page's status line); the option panels
      // are radio groups.
      if (definition.role == ControlRole::OptionsGroup) {
        element.Set("role", "radiogroup");
      } else {
        element.Set("role", "region");
      }
      break;
    case ComponentKind::RadioButton:
      element.tag = "label";
      // Unchecked at start, and so no tab stop yet.
      element.children.push_back(Element{"input",
                                         {{"type", "radio"},
                                          {"name", std::string(ComponentName(*definition.parent))},
                                          {"tabindex", tabIndex(definition.id)}},
                                         "",
                                         {}});
      element.children.push_back(Element{"span", {}, std::string(definition.caption), {}});
      break;
  }
  element.Set("id", name).Set("data-component", name).Set("class", "c " + std::string(KindClass(definition.kind)));
  if (!definition.accessibleName.empty()) element.Set("aria-label", std::string(definition.accessibleName));
  // Tab stops as the window has them at start (the options' are their
  // inputs'); panels take the focus from the arrows only; the banner is a
  // link.
  if ((IsWindowed(definition.kind) || IsTabStop(definition.id, options, kKeys)) &&
      definition.kind != ComponentKind::RadioButton)
    element.Set("tabindex", tabIndex(definition.id));
  // The window opens with the focus on its first tab stop.
  if (definition.id ==
      NextTabStop(TabOrder(kKeys), std::nullopt, true, [&](Component c) { return IsTabStop(c, options, kKeys); }))
    element.Set("autofocus", "");
  return element;
}

// The children of `parent` (the client area when none), bottom first.
std::vector<Element> ControlsIn(std::optional<Component> parent) {
  std::vector<Element> controls;
  for (const Component component : StackingOrder()) {
    const ComponentDefinition& definition = Definition(component);
    if (definition.parent != parent) continue;
    Element element = ControlElement(definition);
    if (definition.kind == ComponentKind::Panel) element.children = ControlsIn(component);
    controls.push_back(std::move(element));
  }
  return controls;
}

// A menu entry's button, its caption as at build with its letter underlined.
Element MenuButton(const MenuItemDefinition& item) {
  Element button{"button", {}, "", {}};
  button.Set("type", "button").Set("id", std::string(item.name)).Set("role", "menuitem").Set("tabindex", "-1");
  // Stored, never drawn: a bar draws no marks.
  if (item.checked) button.Set("data-checked", "true");
  const MenuCaptionMarkup markup = CaptionMarkupOf(MenuState(), item.id);
  const CaptionParts& parts = markup.parts;
  if (!parts.before.empty()) button.children.push_back(Element{"", {}, std::string(parts.before), {}});
  if (!parts.letter.empty()) button.children.push_back(Element{"u", {}, std::string(parts.letter), {}});
  if (!parts.after.empty()) button.children.push_back(Element{"", {}, std::string(parts.after), {}});
  button.Set("aria-label", markup.accessibleName);
  if (!markup.keyShortcut.empty()) button.Set("aria-keyshortcuts", markup.keyShortcut);
  return button;
}

// The bar's entries as buttons, each in a holder with the drop-down of its
// entries under it.
Element MenuBarElement() {
  Element bar{"div", {}, "", {}};
  bar.Set("id", std::string(MenuBarName())).Set("role", "menubar").Set("class", "menu-bar");
  for (const MenuEntry entry : EntriesOf(kOnBar)) {
    const MenuItemDefinition& item = Definition(entry);
    Element holder{"div", {{"class", "menu-holder"}}, "", {}};
    Element button = MenuButton(item);
    button.Set("class", "menu-bar-entry");
    if (!HasEntries(entry)) {
      holder.children.push_back(std::move(button));
    } else {
      button.Set("aria-haspopup", "menu").Set("aria-expanded", "false");
      holder.children.push_back(std::move(button));
      Element dropDown{"div", {}, "", {}};
      dropDown.Set("role", "menu").Set("class", "drop-down").Set("aria-label", std::string(item.caption));
      dropDown.Set("hidden", "");
      for (const MenuEntry inside : EntriesOf(entry))
        dropDown.children.push_back(MenuButton(Definition(inside)).Set("class", "menu-entry"));
      holder.children.push_back(std::move(dropDown));
    }
    bar.children.push_back(std::move(holder));
  }
  return bar;
}

}  // namespace

std::string WindowMarkup() {
  Element client{"div", {}, "", ControlsIn(std::nullopt)};
  client.Set("id", std::string(FormName())).Set("class", "client");
  std::string markup;
  Serialize(MenuBarElement(), markup);
  Serialize(client, markup);
  // Where the program says once what a command wrote, for screen readers.
  Serialize(Element{"p", {{"id", "Announcement"}, {"role", "status"}, {"class", "announcement"}}, "", {}}, markup);
  return markup;
}

std::string WindowStyleSheet() {
  std::string sheet =
      ".window { font: " + WindowCssFontAtReadersSize() + "; " + WindowSizeDeclarations(kDesignTextHeight) + " }\n";
  for (const ComponentDefinition& definition : FormComponents()) {
    const Rect place = PlaceOf(definition, kDesignTextHeight, kDesignTextHeight);
    sheet += "#" + std::string(definition.name) + " { " +
             PlaceDeclarations(definition, place, {place.Width(), place.Height()}, kDesignTextHeight);
    // A label as wide as the browser lays its caption out, until the program
    // has measured it.
    if (definition.kind == ComponentKind::Label) sheet += " --width: max-content;";
    if (definition.kind == ComponentKind::Panel)
      sheet += " background-color: " + CssPanelColour(definition.colour) + ";";
    sheet += " }\n";
  }
  return sheet + TouchStyleSheet();
}

std::string PageWithWindow(std::string_view page) {
  // The page's title is the window's caption.
  const auto title = page.find(kTitle);
  const auto titleEnd = page.find(kTitleEnd);
  if (title == std::string_view::npos || titleEnd == std::string_view::npos || titleEnd < title)
    throw Exception("the page has no title");
  const auto at = page.find(kEmptyWindow);
  if (at == std::string_view::npos || at < titleEnd) throw Exception("the page has no empty window element");
  const std::size_t inside = at + kEmptyWindow.find("></") + 1;
  return std::string(page.substr(0, title + kTitle.size())) + Escaped(kFormCaption) +
         std::string(page.substr(titleEnd, inside - titleEnd)) + WindowMarkup() + std::string(page.substr(inside));
}

}  // namespace stelvaro
