#include "qt/links.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace stelvaro {

void OpenLink(std::string_view address) {
  // The result is not looked at: nothing is shown when no program takes the link.
  QDesktopServices::openUrl(
      QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())), QUrl::StrictMode));
}

}  // namespace stelvaro
