// The program's entry: read the separator, build the application and its main
// window, run the loop.
#include <QtGlobal>
#include <exception>

#include "decimal_separator.h"
#include "display_depth.h"
#include "fatal_error.h"
#include "t_application.h"
#include "t_form1.h"

namespace {

// A display named but unreachable makes the toolkit give up with a fatal
// message while the application object is built: turn that into our line.
void FatalWhileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) stelvaro::ExitForMissingDisplay();
  if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  stelvaro::ReadDecimalSeparator();
  if (!stelvaro::DisplayLooksAvailable()) stelvaro::ExitForMissingDisplay();

  // The window scales itself to the screen's text size; the toolkit must not
  // scale it a second time.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  const QtMessageHandler previous = qInstallMessageHandler(FatalWhileStarting);
  stelvaro::TApplication application(argc, argv);
  qInstallMessageHandler(previous);

  stelvaro::DisplayBitsPerPixel();  // taken once, at start-up
  try {
    application.CreateForm(stelvaro::Form1);
  } catch (const std::exception& error) {
    stelvaro::ReportFatalError(error, QApplication::applicationFilePath().section(QLatin1Char('/'), -1).toStdString());
    return 1;
  }
  return application.Run();
}
