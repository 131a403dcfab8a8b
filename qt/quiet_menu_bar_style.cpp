#include "qt/quiet_menu_bar_style.h"

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>

namespace stelvaro {
namespace {

class QuietMenuBarStyle final : public QProxyStyle {
 public:
  // Of the kind the toolkit chose: its name, or the default when it has none.
  explicit QuietMenuBarStyle(const QString& kind) : QProxyStyle(kind) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    // The extension button asks on behalf of its menu bar.
    if (icon == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar*>(widget) != nullptr) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

void UseQuietMenuBarStyle(QApplication& application) {
  application.setStyle(new QuietMenuBarStyle(QApplication::style()->name()));  // the application owns it
}

}  // namespace stelvaro
