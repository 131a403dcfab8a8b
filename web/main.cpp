// The page's program: the application and its window, kept for the page's
// lifetime; the page's loader forwards the browser's notifications.
#include <emscripten/bind.h>

#include <memory>

#include "calc/errors.h"
#include "form/fatal_error_text.h"
#include "web/dom.h"
#include "web/t_application.h"

namespace {

std::unique_ptr<stelvaro::TApplication>& Application() {
  static std::unique_ptr<stelvaro::TApplication> application;
  return application;
}

// An error before the window is up: the fatal text in the page, as text.
void ShowStartError(std::string_view className, std::string_view message) {
  emscripten::val box = stelvaro::ElementById("StartError");
  // No code address to name: a null one, as the C library here writes it.
  stelvaro::SetTextContent(box, stelvaro::FatalErrorText(className, "stelvaro.wasm", "0", message));
  box.set("hidden", false);
}

void Start() {
  try {
    Application() = std::make_unique<stelvaro::TApplication>();
    Application()->CreateForm();
  } catch (const stelvaro::Exception& error) {
    ShowStartError(error.ClassName(), error.Message());
  } catch (const std::exception& error) {
    ShowStartError("Exception", error.what());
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
