#include "qt/key_press.h"

#include <QKeyEvent>

namespace stelvaro {
namespace {

Key KeyOf(int key, bool typesText) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    default: return typesText ? Key::Character : Key::Other;
  }
}

// The letter or digit on the key, whatever Ctrl or Alt made it type.
char LetterOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('a' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
  return '\0';
}

}  // namespace

KeyPress KeyPressOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  const QList<uint> text = event.text().toUcs4();
  KeyPress press;
  press.key = KeyOf(event.key(), !text.isEmpty());
  // Shift+Tab arrives as Backtab, with or without Shift said.
  press.modifiers = {.shift = held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
                     .ctrl = held.testFlag(Qt::ControlModifier),
                     .alt = held.testFlag(Qt::AltModifier),
                     .meta = held.testFlag(Qt::MetaModifier)};
  press.character = text.size() == 1 ? static_cast<char32_t>(text.front()) : 0;
  press.letter = LetterOf(event.key());
  return press;
}

}  // namespace stelvaro
