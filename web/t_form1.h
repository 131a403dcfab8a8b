#pragma once
// The main window in the page: the elements of every control of
// FormComponents() and of the menu of FormMenu(), which the page comes with
// (web/window_markup.h), taken over by their names, placed by form/scaling.h
// for the measured text height, and their events forwarded to Form1Handlers.
// The page's style sheet lays the same elements out in the touch arrangement
// where it applies.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/colours.h"
#include "form/form1_handlers.h"
#include "form/form_view.h"
#include "form/geometry.h"
#include "form/key_rules.h"
#include "form/option_groups.h"
#include "web/dom.h"
#include "web/error_box.h"
#include "web/menu_bar.h"
#include "web/text_measure.h"

struct EmscriptenKeyboardEvent;

namespace stelvaro {

class TForm1 final : public FormView {
 public:
  TForm1(HandlerRunner runHandler, char separator);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Takes over the window the page came with in `#Window` (its Go button
  // already has the focus), places it for the measured text height and binds
  // its events.
  void LoadDefinition();
  void SetDecimalSeparator(char separator) { handlers_.SetDecimalSeparator(separator); }
  // The colours that follow the user's scheme, read again (start, scheme change).
  void ApplySchemeColours();
  // The focus on the first tab stop that is usable.
  void FocusFirstTabStop();
  // The menu bar's reading order, as the user's languages ask.
  void SetMenuReadingOrder(ReadingOrder order) { menu_.SetReadingOrder(order); }
  // The error box, whose keys come first while it is open.
  void SetErrorBox(ErrorBox& box) { errorBox_ = &box; }

  // FormView.
  std::string Text(Component edit) const override;
  void SetText(Component edit, std::string_view text) override;
  void SetCaption(Component label, std::string_view caption) override;
  void Close() override;
  void OpenLink(std::string_view address) override;

  // Events.
  void Clicked(Component component);
  void MenuChosen(MenuEntry entry);
  // A key pressed anywhere in the page; whether it was taken.
  bool KeyDown(const EmscriptenKeyboardEvent& event);
  // Once an event's handlers have run.
  void AfterEvent();

 private:
  void PlaceComponents();
  void BindEvents();
  Size LabelSizeOf(Component label, std::string_view caption) const;
  void SizeLabel(Component label, std::string_view caption);
  void ApplySchemeColours(const SchemeColours& scheme);
  val& ElementOf(Component component) { return elements_[IndexOf(component)]; }
  const val& ElementOf(Component component) const { return elements_[IndexOf(component)]; }
  val FocusTarget(Component component) const;
  void Focus(Component component);
  std::optional<Component> FocusedComponent() const;
  // The component an element stands for (or lies in), if any.
  static std::optional<Component> ComponentOfElement(const val& element);
  bool Usable(Component component) const;
  // A click on an option, by whatever means: the group shown as its rule
  // says, then the handler if it says so.
  void Check(Component option);
  // Whether the page shows the touch arrangement (form/touch_arrangement.h).
  bool TouchArrangementShown() const;
  void FlowWhereTheDesignCutsText();
  void ShowOption(const OptionState& state);
  void CarryOut(const KeyAction& action, std::optional<Component> focused);
  void Run(const std::function<void()>& handler);

  HandlerRunner runHandler_;
  ErrorBox* errorBox_ = nullptr;
  Form1Handlers handlers_;
  TextMeasure measure_;
  MenuBar menu_;
  KeyboardConvention keys_;
  std::vector<Component> tabOrder_;
  std::vector<Component> touchTabOrder_;
  OptionGroups options_;
  int textHeight_ = kDesignTextHeight;
  std::string windowFont_;
  val touch_ = val::undefined();  // the touch arrangement's media query
  val announcement_ = val::undefined();
  bool resultsWritten_ = false;
  bool flowing_ = false;
  std::vector<val> elements_ = std::vector<val>(kComponentCount, val::undefined());
  struct Binding {
    TForm1* form;
    Component id;
  };
  std::array<Binding, kComponentCount> bindings_{};
};

}  // namespace stelvaro
