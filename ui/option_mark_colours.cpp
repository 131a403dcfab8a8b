/*
 * Chooses an option mark's dot and disc by contrast.
 */
#include "ui/option_mark_colours.h"

#include "ui/readable_text_colour.h"

namespace stelvaro {

OptionMarkColours ReadableOptionMark(const QColor& schemeDot, const QColor& schemeDisc, const QColor& panel) {
  const QColor dot = ReadableTextColour(schemeDot, panel);
  if (dot == schemeDot && ContrastRatio(dot, schemeDisc) >= kMinimumMarkContrast) return {schemeDot, schemeDisc};
  const QColor white(Qt::white);
  const QColor black(Qt::black);
  // The dot may still be the scheme's; a black one scores 21 against white, so its disc is white.
  return {dot, ContrastRatio(dot, white) >= ContrastRatio(dot, black) ? white : black};
}

}  // namespace stelvaro
