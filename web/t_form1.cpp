#include "web/t_form1.h"

#include <emscripten/html5.h>

#include "calc/errors.h"
#include "form/colours.h"
#include "form/label_size.h"
#include "form/scaling.h"
#include "form/tab_order.h"
#include "form/touch_arrangement.h"
#include "web/control_style.h"
#include "web/page_keys.h"
#include "web/scheme.h"
#include "web/touch_style.h"

namespace stelvaro {

using Id = Component;

namespace {

// Apple's systems, where browsers take Ctrl+Option with a letter for access
// keys: as the browser says, by its client hints where it has them.
bool ApplePlatform() {
  const val navigator = val::global("navigator");
  const val hints = navigator["userAgentData"];
  const std::string platform =
      StringOf(hints.isUndefined() || hints.isNull() ? navigator["platform"] : hints["platform"]);
  return platform.starts_with("Mac") || platform.starts_with("macOS") || platform.starts_with("iP");
}

}  // namespace

TForm1::TForm1(HandlerRunner runHandler, char separator)
    : runHandler_(std::move(runHandler)),
      handlers_(*this, separator),
      menu_([this](MenuEntry entry) { MenuChosen(entry); },
            [this](const std::function<void()>& handler) { Run(handler); }),
      keys_(PageKeys(ApplePlatform())),
      tabOrder_(TabOrder(keys_)),
      touchTabOrder_(TouchTabOrder()),
      options_(keys_.optionTabStops) {}

void TForm1::LoadDefinition() {
  // The window's font as the browser sized it, at the reader's default and
  // minimum text sizes; places follow the measured height of "0" in it, and
  // the window grows with them.
  val window = ElementById("Window");
  windowFont_ = StringOf(val::global("getComputedStyle")(window)["font"]);
  textHeight_ = measure_.Height(windowFont_);
  touch_ = val::global("matchMedia")(TouchMediaQuery());
  // The scheme read before the window's style changes, while it is cheap.
  const SchemeColours scheme = ComputedSchemeColours();
  // The page came with the window's elements, placed for the design's text
  // height: taken over by their names.
  SetAttribute(window, "data-text-height", std::to_string(textHeight_));
  if (textHeight_ != kDesignTextHeight) SetStyles(window, WindowSizeDeclarations(textHeight_));
  for (const ComponentDefinition& definition : FormComponents())
    elements_[IndexOf(definition.id)] = ElementById(definition.name);
  announcement_ = ElementById("Announcement");
  PlaceComponents();
  FlowWhereTheDesignCutsText();
  ApplySchemeColours(scheme);
  BindEvents();
  menu_.BindEvents();
  // (The page gave Go the focus as it opened.)
  // When the window first answers, for whoever measures the page's start.
  val::global("performance").call<void>("mark", std::string("stelvaro-window-ready"));
}

// Each control at its place for the measured text height, as the custom
// properties the wide layout reads: one call into the page per control. At
// the design's height the page's style sheet has placed them already; the
// labels still take the size of their captions as measured.
void TForm1::PlaceComponents() {
  for (const ComponentDefinition& definition : FormComponents()) {
    if (textHeight_ == kDesignTextHeight && definition.kind != ComponentKind::Label) continue;
    const Rect place = PlaceOf(definition, textHeight_, textHeight_);
    // A label takes the size of its caption instead.
    const Size size = definition.kind == ComponentKind::Label ? LabelSizeOf(definition.id, definition.caption)
                                                              : Size{place.Width(), place.Height()};
    SetStyles(ElementOf(definition.id), PlaceDeclarations(definition, place, size, textHeight_));
  }
}

// A label is as wide as its caption (a blank when empty) and one line high.
Size TForm1::LabelSizeOf(Component label, std::string_view caption) const {
  const std::string font = ControlCssFont(Definition(label), textHeight_, windowFont_);
  return LabelSize(measure_.Width(font, MeasuredCaption(caption)), measure_.Height(font));
}

void TForm1::SizeLabel(Component label, std::string_view caption) {
  const Size size = LabelSizeOf(label, caption);
  val& element = ElementOf(label);
  SetPixels(element, "--width", size.width);
  SetPixels(element, "--height", size.height);
  SetPixels(element, "--line-height", size.height);
}

void TForm1::ApplySchemeColours() { ApplySchemeColours(ComputedSchemeColours()); }

void TForm1::ApplySchemeColours(const SchemeColours& scheme) {
  // The backgrounds are the page's (web/window_markup.h): on the window and
  // on every panel, under any scheme, text and option marks that stay
  // readable.
  const auto readableOn = [&](val surface, Colour colour) {
    const Rgb face = PanelColour(colour, scheme);
    SetStyle(surface, "color", CssColour(ReadableTextColour(scheme.windowText, face)));
    const OptionMarkColours mark = ReadableOptionMark(scheme.windowText, scheme.window, face);
    SetStyle(surface, "--mark-dot", CssColour(mark.dot));
    SetStyle(surface, "--mark-disc", CssColour(mark.disc));
  };
  readableOn(ElementById(FormName()), Colour::BtnFace);
  for (const ComponentDefinition& definition : FormComponents())
    if (definition.kind == ComponentKind::Panel) readableOn(ElementOf(definition.id), definition.colour);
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
      bound->form->AfterEvent();
      return EM_FALSE;
    });
  }
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false,
                                  [](int, const EmscriptenKeyboardEvent* event, void* data) {
                                    auto* form = static_cast<TForm1*>(data);
                                    bool taken = false;
                                    form->Run([&] { taken = form->KeyDown(*event); });
                                    form->AfterEvent();
                                    return taken ? EM_TRUE : EM_FALSE;
                                  });
}

void TForm1::Run(const std::function<void()>& handler) { runHandler_(handler); }

void TForm1::Clicked(Component component) {
  menu_.CloseDropDown();
  const ComponentDefinition& definition = Definition(component);
  if (definition.kind == ComponentKind::RadioButton) {
    Check(component);
    return;
  }
  Run([&] { (handlers_.*definition.click)(); });
}

void TForm1::MenuChosen(MenuEntry entry) {
  if (const ClickHandler click = Definition(entry).click) Run([&] { (handlers_.*click)(); });
  AfterEvent();
}

bool TForm1::TouchArrangementShown() const { return flowing_ || touch_["matches"].as<bool>(); }

// Where the designed window cannot show a caption whole at the reader's
// settings (a spacing of text of their own), the window flows instead, as
// the touch arrangement lays it out.
void TForm1::FlowWhereTheDesignCutsText() {
  if (TouchArrangementShown()) return;
  for (const ComponentDefinition& definition : FormComponents()) {
    if (definition.kind != ComponentKind::Label) continue;
    const val& label = ElementOf(definition.id);
    const val& parent = definition.parent ? ElementOf(*definition.parent) : label["parentElement"];
    const bool cut =
        IntProperty(label, "scrollWidth") > IntProperty(label, "clientWidth") ||
        IntProperty(label, "scrollHeight") > IntProperty(label, "clientHeight") ||
        IntProperty(label, "offsetLeft") + IntProperty(label, "offsetWidth") > IntProperty(parent, "clientWidth");
    if (!cut) continue;
    flowing_ = true;
    Document()["documentElement"]["classList"].call<void>("add", std::string(kFlowingClass));
    return;
  }
}

// What an event wrote into the results is said once, as a whole, and where
// the results stand below the commands they are brought into view.
void TForm1::AfterEvent() {
  if (!resultsWritten_) return;
  resultsWritten_ = false;
  FlowWhereTheDesignCutsText();
  std::string said;
  for (const Component line : ResultLines()) {
    const std::string text = StringOf(ElementOf(line)["textContent"]);
    if (!text.empty()) said += text + "\n";
  }
  SetTextContent(announcement_, said);
  if (!TouchArrangementShown()) return;
  for (const TouchPlace& place : TouchArrangement()) {
    if (place.group != TouchGroup::Results) continue;
    val options = val::object();
    options.set("block", std::string("start"));
    ElementOf(place.component).call<void>("scrollIntoView", options);
    return;
  }
}

void TForm1::Check(Component option) {
  const OptionGroups::Click click = options_.Clicked(option);
  for (const OptionState& state : click.shown) ShowOption(state);
  if (click.runHandler) Run([&] { (handlers_.*Definition(option).click)(); });
}

void TForm1::ShowOption(const OptionState& state) {
  val input = FocusTarget(state.option);
  input.set("checked", state.checked);
  SetAttribute(input, "tabindex", state.tabStop ? "0" : "-1");
}

val TForm1::FocusTarget(Component component) const {
  const val& element = ElementOf(component);
  return Definition(component).kind == ComponentKind::RadioButton ? element["firstChild"] : element;
}

void TForm1::Focus(Component component) { FocusTarget(component).call<void>("focus"); }

void TForm1::FocusFirstTabStop() {
  const std::optional<Component> first = NextTabStop(tabOrder_, std::nullopt, true, [this](Component component) {
    return IsTabStop(component, options_, keys_) && Usable(component);
  });
  if (first) Focus(*first);
}

std::optional<Component> TForm1::FocusedComponent() const { return ComponentOfElement(Document()["activeElement"]); }

std::optional<Component> TForm1::ComponentOfElement(const val& element) {
  if (element.isNull() || element.isUndefined()) return std::nullopt;
  const val holder = element.call<val>("closest", std::string("[data-component]"));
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
  if (!caption.empty() && IsResultLine(label)) resultsWritten_ = true;
}

// An installed application's window closes; a tab the user opened stays, as
// the browser allows a page to close only a window it opened itself.
void TForm1::Close() { val::global("window").call<void>("close"); }

// A new browsing context that cannot reach back into this page.
void TForm1::OpenLink(std::string_view address) {
  val::global("window").call<val>("open", std::string(address), std::string("_blank"), std::string("noopener"));
}

}  // namespace stelvaro
