#pragma once
// A container with a raised outer and a lowered inner bevel, one pixel each,
// and its own colour inside them.

#include <QWidget>

namespace stelvaro {

class TPanel : public QWidget {
  Q_OBJECT
 public:
  TPanel(QWidget* parent, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace stelvaro
