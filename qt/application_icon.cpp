/*
 * Builds one icon from three PNGs embedded as Qt resources; a single unreadable picture fails the
 * whole call.
 */
#include "qt/application_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <array>

#include "calc/errors.h"
#include "qt/utf8.h"

namespace stelvaro {

QIcon ApplicationIcon() {
  static constexpr std::array<int, 3> kSizes = {32, 48, 128};
  QIcon icon;
  for (const int size : kSizes) {
    // Both %1 markers take the same size, as in 48x48.
    const QString path = QStringLiteral(":/stelvaro/icons/hicolor/%1x%1/apps/org.stelvaro.Stelvaro.png").arg(size);
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull())
      throw Exception("cannot read " + path.toStdString() + ": " + reader.errorString().toStdString());
    // QPixmap needs the QGuiApplication object to exist already.
    icon.addPixmap(QPixmap::fromImage(picture));
  }
  return icon;
}

}  // namespace stelvaro
