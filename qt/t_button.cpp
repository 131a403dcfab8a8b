#include "qt/t_button.h"

#include <QKeyEvent>

#include "qt/keyboard_navigation.h"

namespace stelvaro {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

void TButton::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && modifiers == Qt::NoModifier) {
    // Every press, key repeats included, is one click; the character itself
    // goes no further.
    event->accept();
    click();
    return;
  }
  if (HandleArrowKey(this, event)) return;
  if (onKeyPress) {
    // Enter becomes a carriage return only with Shift alone; with Ctrl it is
    // a line feed, and with Alt no character at all.
    QString text = event->text();
    if (enter) {
      text = (modifiers & Qt::AltModifier)       ? QString()
             : (modifiers & Qt::ControlModifier) ? QStringLiteral("\n")
                                                 : QStringLiteral("\r");
    }
    if (text.size() == 1 && text[0].unicode() < 0x80) {
      char key = static_cast<char>(text[0].unicode());
      onKeyPress(key);
    }
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace stelvaro
