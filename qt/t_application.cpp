#include "qt/t_application.h"

#include <QWidget>

#include "form/application_title.h"
#include "form/error_box_text.h"
#include "platform/decimal_separator.h"
#include "qt/application_icon.h"
#include "qt/quiet_menu_bar_style.h"
#include "qt/t_form1.h"
#include "qt/utf8.h"

namespace stelvaro {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      presenter_(std::make_unique<MessageBoxPresenter>()),
      separator_(ReadDecimalSeparator()) {
  title_ = ToQString(ApplicationTitle(ToUtf8(QApplication::applicationFilePath()), "/",
                                      [](std::string_view text) { return ToUtf8(ToQString(text).toLower()); }));
  UseQuietMenuBarStyle(*this);
  setWindowIcon(ApplicationIcon());
  // Who the window is for a dock or task bar: the desktop entry's id (the
  // Wayland app id), and one X11 class however the program was started (the
  // class would otherwise follow argv[0]: "stelvaro" by the link on the PATH,
  // "Stelvaro" by the file itself). The desktop entry's StartupWMClass names it.
  setDesktopFileName(QStringLiteral("org.stelvaro.Stelvaro"));
  setApplicationName(QStringLiteral("Stelvaro"));
}

TApplication::~TApplication() { mainForm_.reset(); }

// Handlers hand their errors over here; they are shown once the toolkit has
// finished delivering the event in which they arose, outside any event (a
// handler run directly) at once.
void TApplication::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    if (notifyDepth_ == 0) {
      ReportError(std::current_exception());
    } else if (!pending_) {
      pending_ = std::current_exception();
    }
  }
}

TForm1& TApplication::CreateForm() {
  auto form =
      std::make_unique<TForm1>([this](const std::function<void()>& handler) { RunHandler(handler); }, separator_);
  form->LoadDefinition();
  // The taskbar shows the application's title; the title bar the window's caption.
  form->setWindowIconText(title_);
  mainForm_ = std::move(form);
  return *mainForm_;
}

int TApplication::Run() {
  mainForm_->show();
  return exec();
}

void TApplication::SetDecimalSeparator(char separator) {
  separator_ = separator;
  if (mainForm_) mainForm_->SetDecimalSeparator(separator);
}

void TApplication::SetErrorPresenter(std::unique_ptr<ErrorPresenter> presenter) { presenter_ = std::move(presenter); }

void TApplication::ReportError(std::exception_ptr error) {
  // A mouse operation in progress is abandoned.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const std::optional<std::string> text = ErrorBoxTextFor(std::move(error));
  if (!text) return;  // EAbort: silent
  presenter_->Show(title_, ToQString(*text));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  ++notifyDepth_;
  try {
    handled = QApplication::notify(receiver, event);
  } catch (...) {
    --notifyDepth_;
    ReportError(std::current_exception());
    return true;
  }
  --notifyDepth_;
  if (pending_) ReportError(std::exchange(pending_, nullptr));
  return handled;
}

bool TApplication::event(QEvent* event) {
  // The settings-change notification: read the separator again; texts already
  // shown stay as they are.
  if (event->type() == QEvent::LocaleChange) SetDecimalSeparator(ReadDecimalSeparator());
  return QApplication::event(event);
}

}  // namespace stelvaro
