#pragma once
// The calculator's main window on Qt: its components under their design
// names, built from the window's definition in one loop and reached by those
// names, with every event forwarded to the window's handlers.

#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "form/form1_handlers.h"
#include "form/form_layout.h"
#include "form/form_view.h"
#include "form/key_rules.h"
#include "form/menu_levels.h"
#include "form/menu_state.h"
#include "form/option_groups.h"
#include "qt/t_form.h"
#include "qt/utf8.h"

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace stelvaro {

class TForm1 : public TForm, public FormView {
  Q_OBJECT
 public:
  // `runHandler` runs every event handler; it hands whatever a handler
  // raises to the application's error reporter. `separator` is the decimal
  // separator the handlers convert with.
  TForm1(HandlerRunner runHandler, char separator, QWidget* parent = nullptr);

  // Builds the window from its definition: components, menu, event bindings,
  // tab order. Called once, right after construction.
  void LoadDefinition();

  // The separator the handlers convert with, from the application object.
  void SetDecimalSeparator(char separator) { handlers_.SetDecimalSeparator(separator); }
  char DecimalSeparator() const { return handlers_.DecimalSeparator(); }

  // FormView.
  std::string Text(stelvaro::Component edit) const override;
  void SetText(stelvaro::Component edit, std::string_view text) override;
  void SetCaption(stelvaro::Component label, std::string_view caption) override;
  void Close() override;
  void OpenLink(std::string_view address) override;

  // A component, menu entry or the menu bar by its design name, as the class
  // asked for (QWidget, TEdit, QAction...); throws when there is none of it.
  template <typename T = QObject>
  T* Named(std::string_view name) const {
    T* found = qobject_cast<T*>(components_.value(ToQString(name)));
    if (found == nullptr) ThrowNotNamed(name);
    return found;
  }

 protected:
  // Every key on a control of the window, before the control sees it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateComponents();
  void PlaceComponents();
  void CreateMenu();
  void BindEvents();
  void ArrangeTabOrder();
  // A drop-down's captions, with their letters once it has taken them.
  void ShowCaptions(MenuEntry barEntry, const QList<QAction*>& entries);
  bool KeyPressed(stelvaro::Component focused, const QKeyEvent& event);
  void CarryOut(const KeyAction& action, stelvaro::Component focused);
  // A click on an option, by whatever means: the group shows what its rule
  // says, then the handler runs if it says so.
  void ClickOption(stelvaro::Component option);
  std::optional<stelvaro::Component> ComponentOf(const QObject* object) const;
  void Run(const std::function<void()>& handler) const { runHandler_(handler); }
  void FocusFirstTabStop();
  [[noreturn]] static void ThrowNotNamed(std::string_view name);

  QWidget* WidgetOf(stelvaro::Component component) const;
  template <typename T>
  T& Built(stelvaro::Component component) const;

  HandlerRunner runHandler_;
  Form1Handlers handlers_;
  OptionGroups options_;
  MenuState menu_;
  std::vector<stelvaro::Component> tabOrder_;
  std::array<QWidget*, kComponentCount> widgets_{};
  std::array<QAction*, kMenuEntryCount> actions_{};
  QHash<QString, QObject*> components_;
  int textHeight_ = 13;  // of "0" in the window font, as measured on this screen
};

}  // namespace stelvaro
