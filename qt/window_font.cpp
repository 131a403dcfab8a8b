#include "qt/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace stelvaro {

QFont WindowFont(int pixelHeight) {
  // DejaVu Sans Condensed at 11 pixels measures 13 pixels high and matches
  // the design's caption widths within a few percent; plain DejaVu Sans has
  // the height but runs some 17 % wide, so it is only the fallback.
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const char* candidate : {"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans"}) {
      if (installed.contains(QString::fromLatin1(candidate))) return QString::fromLatin1(candidate);
    }
    return QString::fromLatin1("Sans Serif");
  }();
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setStyleStrategy(QFont::PreferDefault);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace stelvaro
