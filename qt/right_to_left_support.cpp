/*
 * Checks the application's layout direction first, and the system locale only if that is not right
 * to left, afresh on each call.
 */
#include "qt/right_to_left_support.h"

#include <QGuiApplication>
#include <QLocale>

namespace stelvaro {

bool RightToLeftSupportEnabled() {
  return QGuiApplication::layoutDirection() == Qt::RightToLeft || QLocale::system().textDirection() == Qt::RightToLeft;
}

}  // namespace stelvaro
