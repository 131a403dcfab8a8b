#include "app/t_application.h"

#include <QIcon>
#include <QWidget>

#include "app/application_title.h"
#include "calc/decimal_separator.h"
#include "form/error_box_text.h"
#include "ui/handler_errors.h"
#include "ui/t_form1.h"

namespace stelvaro {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      presenter_(std::make_unique<MessageBoxPresenter>()),
      separator_(ReadDecimalSeparator()) {
  title_ = ApplicationTitle(QApplication::applicationFilePath());
  setWindowIcon(QIcon(QStringLiteral(":/stelvaro/icons/stelvaro.ico")));
  // Who the window is for a dock or task bar: the desktop entry's id (the
  // Wayland app id), and one X11 class however the program was started (the
  // class would otherwise follow argv[0]: "stelvaro" by the link on the PATH,
  // "Stelvaro" by the file itself). The desktop entry's StartupWMClass names it.
  setDesktopFileName(QStringLiteral("org.stelvaro.Stelvaro"));
  setApplicationName(QStringLiteral("Stelvaro"));
  // Handlers hand their errors over here; they are shown once the toolkit has
  // finished delivering the event in which they arose.
  // Outside any event (a handler run directly) they are shown at once.
  SetHandlerErrorSink([this](std::exception_ptr error) {
    if (notifyDepth_ == 0) {
      ReportError(std::move(error));
    } else if (!pending_) {
      pending_ = std::move(error);
    }
  });
}

TApplication::~TApplication() {
  SetHandlerErrorSink({});
  mainForm_.reset();
}

void TApplication::CreateForm(TForm1*& reference) {
  mainForm_ = std::make_unique<TForm1>();
  mainForm_->SetDecimalSeparator(separator_);
  reference = mainForm_.get();
  try {
    mainForm_->LoadDefinition();
  } catch (...) {
    reference = nullptr;
    mainForm_.reset();
    throw;
  }
  // The taskbar shows the application's title; the title bar the window's caption.
  mainForm_->setWindowIconText(title_);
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
  presenter_->Show(title_, QString::fromStdString(*text));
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
