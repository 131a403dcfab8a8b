// The page's program: the application and its window, kept for the page's
// lifetime; the page's loader forwards the browser's notifications.
#include <emscripten/bind.h>

#include <memory>

#include "form/fatal_error_text.h"
#include "web/dom.h"
#include "web/t_application.h"

namespace {

std::unique_ptr<stelvaro::TApplication>& Application() {
  static std::unique_ptr<stelvaro::TApplication> application;
  return application;
}

// An error before the window is up: the fatal box's caption and text in
// the page, as text; a module has no code address to give.
void ShowStartError(const std::exception& error) {
  emscripten::val box = stelvaro::ElementById("StartError");
  const std::string text = stelvaro::FatalErrorText(error, stelvaro::ProgramPath().value_or(""), "/", nullptr);
  stelvaro::SetTextContent(box, std::string(stelvaro::kFatalErrorCaption) + "\n" + text);
  box.set("hidden", false);
}

void Start() {
  try {
    Application() = std::make_unique<stelvaro::TApplication>();
    Application()->CreateForm();
  } catch (const std::exception& error) {
    ShowStartError(error);
  }
}

// Nothing to tell a program that did not start.
void LanguageChanged() {
  if (Application()) Application()->LanguageChanged();
}
void SchemeChanged() {
  if (Application()) Application()->SchemeChanged();
}

}  // namespace

EMSCRIPTEN_BINDINGS(stelvaro_page) {
  emscripten::function("start", &Start);
  emscripten::function("languageChanged", &LanguageChanged);
  emscripten::function("schemeChanged", &SchemeChanged);
}
