#include "qt/program.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <exception>

#include "qt/display_depth.h"
#include "qt/fatal_error.h"
#include "qt/t_application.h"
#include "qt/t_form1.h"
#include "qt/utf8.h"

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
  if (!DisplayLooksAvailable()) ExitForMissingDisplay();

  // The window scales itself to the screen's text size; the toolkit must not
  // scale it a second time.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // The menu bar is the window's own: skip asking the session for a global one.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The program takes no arguments: the toolkit sees only the program's name,
  // so that none of its own options (-reverse, -style, -platform...) can
  // change the window. The platform still follows QT_QPA_PLATFORM.
  static char fallbackName[] = "stelvaro";
  char* toolkitArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
  int toolkitArgc = 1;
  const QtMessageHandler previous = qInstallMessageHandler(FatalWhileStarting);
  TApplication application(toolkitArgc, toolkitArgv);
  qInstallMessageHandler(previous);

  DisplayBitsPerPixel();  // taken once, at start-up
  try {
    application.CreateForm();
  } catch (const std::exception& error) {
    ReportFatalError(error, ToUtf8(QApplication::applicationFilePath()));
    return 1;
  }
  if (beforeRun) beforeRun(application);
  return application.Run();
}

}  // namespace stelvaro
