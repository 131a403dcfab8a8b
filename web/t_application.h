#pragma once
// The application in the page: its title, the locale's decimal separator,
// the main window, and the one error reporter every handler's error goes to.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "web/error_box.h"
#include "web/t_form1.h"

namespace stelvaro {

// The program's file as the page loaded it (the first script, which loads
// the module), or nothing when the page loads none.
std::optional<std::string> ProgramPath();

// The decimal separator as Intl formats 1.5 for the user's languages, or nothing.
std::optional<std::string> LocaleDecimalPoint();
// Whether a language written right to left is among the user's.
bool RightToLeftLanguagePreferred();

class TApplication {
 public:
  TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  TForm1& CreateForm();
  void RunHandler(const std::function<void()>& handler);
  void ReportError(std::exception_ptr error);
  // The browser's languages changed: the separator and the menu bar's
  // reading order read again; texts already shown stay as they are.
  void LanguageChanged();
  // The colour scheme changed (dark, forced colours).
  void SchemeChanged();

 private:
  std::string title_;
  char separator_;
  std::unique_ptr<TForm1> mainForm_;
  std::unique_ptr<ErrorBox> box_;
};

}  // namespace stelvaro
