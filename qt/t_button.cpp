#include "qt/t_button.h"

namespace stelvaro {

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

}  // namespace stelvaro
