/*
 * Reads the six system colours afresh on each call, converting each COLORREF to the form the
 * colour rules use; nothing is cached.
 */
#include "win32/scheme_colours.h"

namespace stelvaro {

SchemeColours CurrentScheme() {
  auto system = [](int index) { return RgbOf(GetSysColor(index)); };
  return {.btnFace = system(COLOR_BTNFACE),
          .infoBk = system(COLOR_INFOBK),
          .windowText = system(COLOR_WINDOWTEXT),
          .window = system(COLOR_WINDOW),
          .btnHighlight = system(COLOR_BTNHIGHLIGHT),
          .btnShadow = system(COLOR_BTNSHADOW)};
}

}  // namespace stelvaro
