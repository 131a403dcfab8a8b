#include "qt/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "calc/errors.h"

namespace stelvaro {

void ReportFatalError(const std::exception& error, std::string_view module) {
  const void* address = __builtin_return_address(0);
  const auto* own = dynamic_cast<const Exception*>(&error);
  const std::string text = FatalErrorText(own ? own->ClassName() : std::string_view("Exception"), module,
                                          PointerText(address), error.what());
  std::fprintf(stderr, "%s\n", text.c_str());
  if (qApp != nullptr) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

bool DisplayLooksAvailable() {
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform != nullptr && *platform != '\0') {
    return true;  // the user chose a platform; the toolkit will tell if it fails
  }
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return true;
  }
  return false;
}

void ExitForMissingDisplay() {
  std::fputs(
      "stelvaro: cannot open a display: start it inside a graphical session, or name one with DISPLAY "
      "(for example DISPLAY=:0 stelvaro)\n",
      stderr);
  std::_Exit(1);
}

}  // namespace stelvaro
