#include "qt/error_presenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "form/box_text.h"
#include "qt/utf8.h"

namespace stelvaro {

void MessageBoxPresenter::Show(const QString& caption, const QString& text) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QPointer<QWidget> focused = QApplication::focusWidget();
  // Shortened for the eye only: the reporter and its presenters get the whole text.
  QMessageBox box(QMessageBox::Critical, caption, ToQString(BoxDisplayText(ToUtf8(text), kInvisibleBreak)),
                  QMessageBox::Ok, active);
  // A field's text comes back inside the message: never let it be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // Back to the window and the control that had the focus before the box.
  if (active) active->activateWindow();
  if (focused) focused->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace stelvaro
