#pragma once
// The banner picture: decoded once, at its first paint, then drawn unscaled
// from its top-left corner; the rest of the control shows the window's
// background. A click anywhere in the control is a click on the picture.

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <optional>

namespace stelvaro {

class TImage : public QWidget {
  Q_OBJECT
 public:
  TImage(QWidget* parent, QByteArray jpeg);

  int DecodeCount() const { return decodeCount_; }
  bool HasPicture() const { return picture_.has_value() && !picture_->isNull(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const QImage& Picture();

  QByteArray jpeg_;
  std::optional<QImage> picture_;  // empty until the first paint; null if it failed
  int decodeCount_ = 0;
  bool pressed_ = false;
};

}  // namespace stelvaro
