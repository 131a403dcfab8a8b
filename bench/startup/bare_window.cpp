// The yardstick for the calculator's start-up: a Qt Widgets window of the
// calculator's outer size and place, with nothing in it. It reports its first
// painted frame exactly as the calculator's start-up probe does.
#include <QApplication>
#include <QWidget>

#include "bench/startup/first_paint_report.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  // The benchmark's X server runs no window manager, so this rectangle is
  // also the outer frame, as the calculator's is.
  window.setGeometry(375, 30, 615, 373);
  startup_bench::FirstPaintReporter reporter(&window);
  application.installEventFilter(&reporter);
  window.show();
  return application.exec();
}
