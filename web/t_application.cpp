#include "web/t_application.h"

#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "form/application_title.h"
#include "form/error_box_text.h"

namespace stelvaro {

namespace {

std::string LoadedProgramPath() {
  std::optional<std::string> path = ProgramPath();
  if (!path) throw Exception("the page loads no program");
  return *std::move(path);
}

std::string LocaleLowerCase(std::string_view text) {
  return StringOf(val(std::string(text)).call<val>("toLocaleLowerCase"));
}

}  // namespace

std::optional<std::string> ProgramPath() {
  const val script = Document().call<val>("querySelector", std::string("script[src]"));
  if (script.isNull()) return std::nullopt;
  return StringOf(val::global("URL").new_(script["src"])["pathname"]);
}

// The user's languages as the browser has them, first preferred first: the
// list that `languagechange` announces a change of (Intl's default locale is
// the browser's own interface language, fixed until it restarts).
std::optional<std::string> LocaleDecimalPoint() {
  const val languages = val::global("navigator")["languages"];
  const val parts = val::global("Intl")["NumberFormat"].new_(languages).call<val>("formatToParts", 1.5);
  const int count = parts["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const val part = parts[i];
    if (StringOf(part["type"]) == "decimal") return StringOf(part["value"]);
  }
  return std::nullopt;
}

// What stands for the system's right-to-left support: a language written
// right to left among the user's, as Intl tells the direction of its script
// (by the language where a browser does not tell).
bool RightToLeftLanguagePreferred() {
  const val languages = val::global("navigator")["languages"];
  const int count = languages["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const val locale = val::global("Intl")["Locale"].new_(languages[i]);
    const val info = locale["getTextInfo"].typeOf().as<std::string>() == "function" ? locale.call<val>("getTextInfo")
                                                                                    : locale["textInfo"];
    if (!info.isUndefined()) {
      if (StringOf(info["direction"]) == "rtl") return true;
      continue;
    }
    static constexpr std::string_view kRightToLeft[] = {"ar", "dv", "fa", "he", "iw", "ps", "sd", "ug", "ur", "yi"};
    const std::string language = StringOf(locale["language"]);
    for (const std::string_view rtl : kRightToLeft)
      if (language == rtl) return true;
  }
  return false;
}

TApplication::TApplication()
    : title_(ApplicationTitle(LoadedProgramPath(), "/", LocaleLowerCase)),
      separator_(SeparatorFromLocale(LocaleDecimalPoint())) {}

TForm1& TApplication::CreateForm() {
  mainForm_ =
      std::make_unique<TForm1>([this](const std::function<void()>& handler) { RunHandler(handler); }, separator_);
  // Where no control had the focus, the box leaves it as the window's first
  // activation would.
  box_ = std::make_unique<ErrorBox>(title_, [this] { mainForm_->FocusFirstTabStop(); });
  mainForm_->SetErrorBox(*box_);
  mainForm_->LoadDefinition();
  mainForm_->SetMenuReadingOrder(MenuBarReadingOrder(RightToLeftLanguagePreferred()));
  return *mainForm_;
}

void TApplication::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

void TApplication::ReportError(std::exception_ptr error) {
  const std::optional<std::string> text = ErrorBoxTextFor(std::move(error));
  if (!text) return;  // EAbort: silent
  box_->Show(*text);
}

void TApplication::LanguageChanged() {
  separator_ = SeparatorFromLocale(LocaleDecimalPoint());
  if (!mainForm_) return;
  mainForm_->SetDecimalSeparator(separator_);
  mainForm_->SetMenuReadingOrder(MenuBarReadingOrder(RightToLeftLanguagePreferred()));
}

void TApplication::SchemeChanged() {
  if (mainForm_) mainForm_->ApplySchemeColours();
}

}  // namespace stelvaro
