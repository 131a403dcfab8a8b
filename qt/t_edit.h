#pragma once
// A single-line edit field with the sunken 3-D edge; no length limit.

#include <QLineEdit>

namespace stelvaro {

class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEdit(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace stelvaro
