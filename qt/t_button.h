#pragma once
// A push button that is never the default: Enter clicks it only while it has
// the focus, as the window's key rules say (the window asks them).

#include <QPushButton>

namespace stelvaro {

class TButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TButton(QWidget* parent);
};

}  // namespace stelvaro
