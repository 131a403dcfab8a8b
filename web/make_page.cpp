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
#include <string_view>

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

// The sheet as the browser needs it: its comments and indentation are for
// whoever edits the source, and would go out with every first visit.
std::string Compact(std::string_view sheet) {
  std::string compact;
  bool lineStart = true;
  for (std::size_t at = 0; at < sheet.size(); ++at) {
    if (sheet.compare(at, 2, "/*") == 0) {
      const std::size_t end = sheet.find("*/", at + 2);
      if (end == std::string_view::npos) throw stelvaro::Exception("the style sheet has an unclosed comment");
      at = end + 1;
      continue;
    }
    const char c = sheet[at];
    if (lineStart && (c == ' ' || c == '\n')) continue;
    compact += c;
    lineStart = c == '\n';
  }
  return compact;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fputs("usage: stelvaro-make-page PAGE STYLE_SHEET OUT_PAGE OUT_STYLE_SHEET [OUT_PLACES]\n", stderr);
    return 2;
  }
  try {
    WriteFile(argv[3], stelvaro::PageWithWindow(ReadFile(argv[1])));
    // Then each control at its place for the design's text height, until the
    // program places it for the height it measures.
    WriteFile(argv[4], Compact(ReadFile(argv[2]) + "\n" + stelvaro::WindowStyleSheet()));
    if (argc == 6) WriteFile(argv[5], stelvaro::WindowPlacesJson());
  } catch (const stelvaro::Exception& error) {
    std::fprintf(stderr, "stelvaro-make-page: %s\n", error.Message().c_str());
    return 1;
  }
  return 0;
}
