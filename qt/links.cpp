#include "qt/links.h"
#include "qt/utf8.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace stelvaro {

void OpenLink(std::string_view address) {
  // The result is not looked at: nothing is shown when no program takes the link.
  QDesktopServices::openUrl(QUrl(ToQString(address), QUrl::StrictMode));
}

}  // namespace stelvaro
