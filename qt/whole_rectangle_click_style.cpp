#include "qt/whole_rectangle_click_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace stelvaro {
namespace {

class ClickStyle final : public QProxyStyle {
 public:
  // A style of the application style's kind: a proxy would own a style
  // handed to it, and the application's is not ours to give.
  ClickStyle() : QProxyStyle(QApplication::style()->name()) {}

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    if (element == SE_RadioButtonClickRect && option != nullptr) return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
  }
};

}  // namespace

QStyle* WholeRectangleClickStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    style = new ClickStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace stelvaro
