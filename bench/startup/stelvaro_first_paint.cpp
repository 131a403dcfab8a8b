// The calculator's own start-up, through the same function as its entry, with
// one addition just before the loop: the first painted frame of the main
// window is reported to the benchmark driver, and the loop then ends. The
// frame counts only if the banner, decoded at its first paint, is in it.
#include <memory>

#include "bench/startup/first_paint_report.h"
#include "qt/program.h"
#include "qt/t_application.h"
#include "qt/t_form1.h"
#include "qt/t_image.h"

int main(int argc, char** argv) {
  std::unique_ptr<startup_bench::FirstPaintReporter> reporter;
  return stelvaro::RunProgram(argc, argv, [&reporter](stelvaro::TApplication& application) {
    stelvaro::TForm1* form = application.MainForm();
    reporter = std::make_unique<startup_bench::FirstPaintReporter>(form, [form] {
      const stelvaro::TImage* banner = form->Named<stelvaro::TImage>("Image1");
      return banner != nullptr && banner->DecodeCount() == 1 && banner->HasPicture();
    });
    application.installEventFilter(reporter.get());
  });
}
