#include "web/t_form1.h"

#include <emscripten/html5.h>

#include "calc/errors.h"
#include "form/colours.h"
#include "form/label_size.h"
#include "form/scaling.h"
#include "form/stacking.h"
#include "form/tab_order.h"
#include "web/scheme.h"

namespace stelvaro {

namespace {

using Id = Component;

// The element that stands for a component, by its kind; an option is a label
// holding its radio input and its caption, so that a tap on the caption
// checks it.
val NewControl(const ComponentDefinition& definition) {
  switch (definition.kind) {
    case ComponentKind::Label: return NewElement("span");
    case ComponentKind::Image: {
      val image = NewElement("div");
      SetAttribute(image, "role", "link");
      val picture = NewElement("img");
      SetAttribute(picture, "src", "banner.jpg");
      SetAttribute(picture, "alt", "");
      SetAttribute(picture, "draggable", "false");
      Append(image, picture);
      return image;
    }
    case ComponentKind::Button: {
      val button = NewElement("button");
      SetAttribute(button, "type", "button");
      SetTextContent(button, definition.caption);
      return button;
    }
    case ComponentKind::Edit: {
      val edit = NewElement("input");
      SetAttribute(edit, "type", "text");
      SetAttribute(edit, "autocomplete", "off");
      SetAttribute(edit, "spellcheck", "false");
      // The two measurements: a keyboard with digits and the separator on a phone.
      if (definition.width > 1) SetAttribute(edit, "inputmode", "decimal");
      return edit;
    }
    case ComponentKind::Panel: return NewElement("div");
    case ComponentKind::RadioButton: {
      val option = NewElement("label");
      val input = NewElement("input");
      SetAttribute(input, "type", "radio");
      SetAttribute(input, "name", std::string(ComponentName(*definition.parent)));
      SetAttribute(input, "tabindex", "-1");
      val caption = NewElement("span");
      SetTextContent(caption, definition.caption);
      Append(option, input);
      Append(option, caption);
      return option;
    }
  }
  throw Exception("unknown kind of component: " + std::string(definition.name));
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

// What a screen reader makes of a panel: the result panels announce what is
// written into them; the option panels are radio groups.
void DescribePanel(const val& panel, const ComponentDefinition& definition) {
  if (definition.colour == Colour::Silver) {
    SetAttribute(panel, "role", "radiogroup");
  } else {
    SetAttribute(panel, "role", "region");
    SetAttribute(panel, "aria-live", "polite");
  }
}

}  // namespace

TForm1::TForm1(HandlerRunner runHandler, char separator)
    : runHandler_(std::move(runHandler)),
      handlers_(*this, separator),
      menu_([this](MenuEntry entry) { MenuChosen(entry); },
            [this](const std::function<void()>& handler) { Run(handler); }) {}

void TForm1::LoadDefinition() {
  val(Document()).set("title", std::string(kFormCaption));
  // The font follows the screen's text size (CSS pixels are already 96 to
  // the inch, whatever the zoom); places follow the measured height of "0".
  textHeight_ = measure_.Height(WindowCssFont(WindowFontPixelHeight(kDesignPixelsPerInch), false));
  // The scheme read before the window is in the page, while its style is cheap.
  const SchemeColours scheme = ComputedSchemeColours();
  val window = ElementById("Window");
  SetAttribute(window, "data-text-height", std::to_string(textHeight_));
  SetStyle(window, "font", WindowCssFont(WindowFontPixelHeight(kDesignPixelsPerInch), false));
  client_ = NewElement("div");
  SetAttribute(client_, "id", std::string(FormName()));
  SetAttribute(client_, "class", "client");
  CreateComponents();
  PlaceComponents();
  ApplySchemeColours(scheme);
  // Into the page at once, whole.
  Append(window, menu_.Element());
  Append(window, client_);
  BindEvents();
  menu_.BindEvents();
  FocusGo();
  // When the window first answers, for whoever measures the page's start.
  val::global("performance").call<void>("mark", std::string("stelvaro-window-ready"));
}

void TForm1::CreateComponents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    val element = NewControl(definition);
    const std::string name(definition.name);
    SetAttribute(element, "id", name);
    SetAttribute(element, "data-component", name);
    SetAttribute(element, "class", "c " + std::string(KindClass(definition.kind)));
    if (!definition.accessibleName.empty()) SetAttribute(element, "aria-label", std::string(definition.accessibleName));
    if (definition.kind == ComponentKind::Panel) DescribePanel(element, definition);
    if (definition.kind == ComponentKind::Label) SetTextContent(element, definition.caption);
    // Tab stops as the window has them at start: options join when checked;
    // panels take the focus from the arrows only.
    if (IsWindowed(definition.kind) && definition.kind != ComponentKind::RadioButton)
      SetAttribute(element, "tabindex", IsTabStop(definition.id, false) ? "0" : "-1");
    elements_[IndexOf(definition.id)] = element;
  }
}

std::string TForm1::FontOf(Component component) const {
  // The bold prompts have a font of their own, scaled by the measured height.
  return Definition(component).bold ? WindowCssFont(OwnFontPixelHeight(textHeight_), true)
                                    : WindowCssFont(WindowFontPixelHeight(kDesignPixelsPerInch), false);
}

// Each element at its place for the measured text height (as custom
// properties the wide layout uses), then put into its parent bottom first.
void TForm1::PlaceComponents() {
  const int editFontHeight = measure_.Height(WindowCssFont(WindowFontPixelHeight(kDesignPixelsPerInch), false));
  for (const ComponentDefinition& definition : FormComponents()) {
    val& element = ElementOf(definition.id);
    const Rect place = PlaceOf(definition, textHeight_, editFontHeight);
    // A label takes the size of its caption instead.
    const bool label = definition.kind == ComponentKind::Label;
    const Size size = label ? LabelSizeOf(definition.id, definition.caption) : Size{place.Width(), place.Height()};
    // All in one declaration block: one call into the page per control.
    // (--order: from top to bottom where a narrow screen puts a panel's lines
    // in one column.)
    std::string style = "--left: " + std::to_string(place.left) + "px; --top: " + std::to_string(place.top) +
                        "px; --width: " + std::to_string(size.width) + "px; --height: " + std::to_string(size.height) +
                        "px; --order: " + std::to_string(place.top) + ";";
    if (label) style += " line-height: " + std::to_string(size.height) + "px;";
    if (definition.bold) style += " font: " + FontOf(definition.id) + ";";
    SetStyles(ElementOf(definition.id), style);
  }
  for (const Id component : StackingOrder()) {
    const auto parent = Definition(component).parent;
    Append(parent ? ElementOf(*parent) : client_, ElementOf(component));
  }
}

// A label is as wide as its caption (a blank when empty) and one line high.
Size TForm1::LabelSizeOf(Component label, std::string_view caption) const {
  const std::string font = FontOf(label);
  return LabelSize(measure_.Width(font, MeasuredCaption(caption)), measure_.Height(font));
}

void TForm1::SizeLabel(Component label, std::string_view caption) {
  const Size size = LabelSizeOf(label, caption);
  val& element = ElementOf(label);
  SetPixels(element, "--width", size.width);
  SetPixels(element, "--height", size.height);
  SetPixels(element, "line-height", size.height);
}

void TForm1::ApplySchemeColours() { ApplySchemeColours(ComputedSchemeColours()); }

void TForm1::ApplySchemeColours(const SchemeColours& scheme) {
  for (const ComponentDefinition& definition : FormComponents()) {
    if (definition.kind != ComponentKind::Panel) continue;
    val& panel = ElementOf(definition.id);
    SetStyle(panel, "background-color", CssPanelColour(definition.colour));
    if (definition.colour != Colour::Silver) continue;
    // The fixed silver under any scheme: text and marks that stay readable.
    const Rgb face = PanelColour(definition.colour, scheme);
    SetStyle(panel, "color", CssColour(ReadableTextColour(scheme.windowText, face)));
    const OptionMarkColours mark = ReadableOptionMark(scheme.windowText, scheme.window, face);
    SetStyle(panel, "--mark-dot", CssColour(mark.dot));
    SetStyle(panel, "--mark-disc", CssColour(mark.disc));
  }
}

void TForm1::BindEvents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    if (definition.click == nullptr) continue;
    Binding& binding = bindings_[IndexOf(definition.id)];
    binding = {this, definition.id};
    std::string selector = "#" + std::string(definition.name);
    if (definition.kind == ComponentKind::RadioButton) selector += " > input";
    emscripten_set_click_callback(selector.c_str(), &binding, false, [](int, const EmscriptenMouseEvent*, void* data) {
      const auto* bound = static_cast<const Binding*>(data);
      bound->form->Run([&] { bound->form->Clicked(bound->id); });
      return EM_FALSE;
    });
  }
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false,
                                  [](int, const EmscriptenKeyboardEvent* event, void* data) {
                                    auto* form = static_cast<TForm1*>(data);
                                    bool taken = false;
                                    form->Run([&] { taken = form->KeyDown(*event); });
                                    return taken ? EM_TRUE : EM_FALSE;
                                  });
}

void TForm1::Run(const std::function<void()>& handler) { runHandler_(handler); }

void TForm1::Clicked(Component component) {
  menu_.CloseDropDown();
  const ComponentDefinition& definition = Definition(component);
  if (definition.kind == ComponentKind::RadioButton) {
    // A click on the checked option changes nothing and runs nothing.
    if (!checked_[IndexOf(component)]) Check(component);
    return;
  }
  Run([&] { (handlers_.*definition.click)(); });
}

void TForm1::MenuChosen(MenuEntry entry) {
  if (const ClickHandler click = Definition(entry).click) Run([&] { (handlers_.*click)(); });
}

void TForm1::Check(Component option) {
  for (const Id other : OptionGroupOf(option)) {
    const bool checked = other == option;
    checked_[IndexOf(other)] = checked;
    val input = FocusTarget(other);
    input.set("checked", checked);
    SetAttribute(input, "tabindex", IsTabStop(other, checked) ? "0" : "-1");
  }
  Run([&] { (handlers_.*Definition(option).click)(); });
}

val TForm1::FocusTarget(Component component) const {
  const val& element = ElementOf(component);
  return Definition(component).kind == ComponentKind::RadioButton ? element["firstChild"] : element;
}

void TForm1::Focus(Component component) { FocusTarget(component).call<void>("focus"); }

void TForm1::FocusGo() { Focus(Id::Button1); }

std::optional<Component> TForm1::FocusedComponent() const {
  const val active = Document()["activeElement"];
  if (active.isNull() || active.isUndefined()) return std::nullopt;
  const val holder = active.call<val>("closest", std::string("[data-component]"));
  if (holder.isNull()) return std::nullopt;
  return ComponentNamed(StringOf(holder["dataset"]["component"]));
}

// Shown: the narrow layout hides nothing, but a control out of the layout
// (display: none) is not one to move to.
bool TForm1::Usable(Component component) const {
  return ElementOf(component).call<val>("getClientRects")["length"].as<int>() > 0;
}

std::string TForm1::Text(Component edit) const { return StringOf(ElementOf(edit)["value"]); }

void TForm1::SetText(Component edit, std::string_view text) { ElementOf(edit).set("value", std::string(text)); }

void TForm1::SetCaption(Component label, std::string_view caption) {
  SetTextContent(ElementOf(label), caption);
  SizeLabel(label, caption);
}

// An installed application's window closes; a tab the user opened stays, as
// the browser allows a page to close only a window it opened itself.
void TForm1::Close() { val::global("window").call<void>("close"); }

// A new browsing context that cannot reach back into this page.
void TForm1::OpenLink(std::string_view address) {
  val::global("window").call<val>("open", std::string(address), std::string("_blank"), std::string("noopener"));
}

}  // namespace stelvaro
