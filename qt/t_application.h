#pragma once
// The application object: title, icon, the error reporter that every error
// escaping an event handler reaches, the decimal separator kept in step with
// the settings and handed to the main window, and ownership of the window.

#include <QApplication>
#include <exception>
#include <functional>
#include <memory>

#include "qt/error_presenter.h"

namespace stelvaro {

class TForm1;

class TApplication : public QApplication {
  Q_OBJECT
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  QString Title() const { return title_; }

  // Creates the main window from its definition, its handlers run through
  // RunHandler; a window that fails to build is not kept.
  TForm1& CreateForm();
  TForm1* MainForm() const { return mainForm_.get(); }

  // Runs one event handler: an error it raises ends it and is shown once the
  // toolkit has finished delivering the event (at once outside any event).
  void RunHandler(const std::function<void()>& handler);

  // The separator of the user's locale, read at start-up and on every
  // settings change; setting it hands it to the main window too.
  char DecimalSeparator() const { return separator_; }
  void SetDecimalSeparator(char separator);

  // Shows the main window and runs the loop until it closes.
  int Run();

  // The error reporter: silent for EAbort, otherwise the box with the
  // message (and a full stop where the rule wants one) under the title.
  void ReportError(std::exception_ptr error);
  void SetErrorPresenter(std::unique_ptr<ErrorPresenter> presenter);

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  QString title_;
  std::unique_ptr<ErrorPresenter> presenter_;
  std::unique_ptr<TForm1> mainForm_;
  std::exception_ptr pending_;
  int notifyDepth_ = 0;
  char separator_;
};

}  // namespace stelvaro
