#include "qt/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "qt/utf8.h"

namespace stelvaro {

void ReportFatalError(const std::exception& error, std::string_view programPath) {
  const std::string text = FatalErrorText(error, programPath, "/", __builtin_return_address(0));
  std::fprintf(stderr, "%s\n", text.c_str());
  if (qApp != nullptr) {
    QMessageBox box(QMessageBox::Critical, ToQString(kFatalErrorCaption), ToQString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

// An empty variable counts as unset; a value only suggests a display, since no connection is
// tried.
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
  // Leaves at once, without running static destructors or exit handlers, so it can also be called
  // while the application object is half built.
  std::_Exit(1);
}

}  // namespace stelvaro
