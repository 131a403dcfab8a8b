#include "program.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <exception>

#include "decimal_separator.h"
#include "display_depth.h"
#include "fatal_error.h"
#include "t_application.h"
#include "t_form1.h"

namespace stelvaro {
namespace {

// A display named but unreachable makes the toolkit give up with a fatal
// message while the application object is built: turn that into our line.
void FatalWhileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) ExitForMissingDisplay();
  if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int RunProgram(int& argc, char** argv, const std::function<void(TApplication&)>& beforeRun) {
  ReadDecimalSeparator();
  if (!DisplayLooksAvailable()) ExitForMissingDisplay();

  // The window scales itself to the screen's text size; the toolkit must not
  // scale it a second time.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // The menu bar is the window's own: skip asking the session for a global one.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  const QtMessageHandler previous = qInstallMessageHandler(FatalWhileStarting);
  TApplication application(argc, argv);
  qInstallMessageHandler(previous);

  DisplayBitsPerPixel();  // taken once, at start-up
  try {
    application.CreateForm(Form1);
  } catch (const std::exception& error) {
    ReportFatalError(error, QApplication::applicationFilePath().section(QLatin1Char('/'), -1).toStdString());
    return 1;
  }
  if (beforeRun) beforeRun(application);
  return application.Run();
}

}  // namespace stelvaro
