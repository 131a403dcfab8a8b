#pragma once
// A push button that is never the default: Enter without modifiers clicks it
// only while it has the focus, and every typed character is offered to its
// key-press handler.

#include <QPushButton>
#include <functional>

namespace stelvaro {

class TButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);

  // Receives each typed character; setting it to 0 discards it.
  std::function<void(char& key)> onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace stelvaro
