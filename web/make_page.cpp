// Builds the site's page and style sheet from their sources: the window's
// markup put into the page's window element, and the controls' places at the
// design's text height after the style sheet's rules, so that the browser
// shows the window before the program has loaded; and, for the page's
// tests, each control's place for every text height.
// Usage: stelvaro-make-page PAGE STYLE_SHEET OUT_PAGE OUT_STYLE_SHEET [OUT_PLACES]
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "calc/errors.h"
#include "web/window_markup.h"
#include "web/window_places.h"

namespace {

std::string ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw stelvaro::Exception(std::string("cannot read ") + path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (!file) throw stelvaro::Exception(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fputs("usage: stelvaro-make-page PAGE STYLE_SHEET OUT_PAGE OUT_STYLE_SHEET [OUT_PLACES]\n", stderr);
    return 2;
  }
  try {
    WriteFile(argv[3], stelvaro::PageWithWindow(ReadFile(argv[1])));
    WriteFile(argv[4], ReadFile(argv[2]) +
                           "\n/* Each control at its place for the design's text height, until the program\n"
                           "   places it for the height it measures. */\n" +
                           stelvaro::WindowStyleSheet());
    if (argc == 6) WriteFile(argv[5], stelvaro::WindowPlacesJson());
  } catch (const stelvaro::Exception& error) {
    std::fprintf(stderr, "stelvaro-make-page: %s\n", error.Message().c_str());
    return 1;
  }
  return 0;
}
