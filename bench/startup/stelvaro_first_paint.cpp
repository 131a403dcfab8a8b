// The calculator's own start-up, through the same function as its entry, with
// one addition just before the loop: the first painted frame of the main
// window is reported to the benchmark driver, and the loop then ends. The
// frame counts only if the banner, decoded at its first paint, is in it.
#include <memory>

#include "app/program.h"
#include "app/t_application.h"
#include "bench/startup/first_paint_report.h"
#include "ui/t_form1.h"
#include "ui/t_image.h"

namespace {

bool BannerPainted() {
  const stelvaro::TImage* banner = stelvaro::Form1 != nullptr ? stelvaro::Form1->Image1 : nullptr;
  return banner != nullptr && banner->DecodeCount() == 1 && banner->HasPicture();
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<startup_bench::FirstPaintReporter> reporter;
  return stelvaro::RunProgram(argc, argv, [&reporter](stelvaro::TApplication& application) {
    reporter = std::make_unique<startup_bench::FirstPaintReporter>(stelvaro::Form1, BannerPainted);
    application.installEventFilter(reporter.get());
  });
}
