#include "qt/t_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdint>
#include <exception>
#include <span>

#include "qt/banner_decoder.h"
#include "qt/display_depth.h"
#include "qt/parent_background.h"

namespace stelvaro {

TImage::TImage(QWidget* parent, QByteArray jpeg) : QWidget(parent), jpeg_(std::move(jpeg)) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& TImage::Picture() {
  if (!picture_) {
    ++decodeCount_;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg_.constData());
    try {
      picture_ = DecodeBanner(std::span(bytes, static_cast<std::size_t>(jpeg_.size())), DisplayBitsPerPixel());
    } catch (const std::exception& error) {
      // A damaged install must not take the calculator down: the picture's
      // place shows the background, and the reason goes to the log once.
      qWarning("Stelvaro: the banner picture cannot be shown: %s", error.what());
      picture_ = QImage();
    }
  }
  return *picture_;
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  FillWithParentBackground(painter, *this);
  const QImage& picture = Picture();
  if (!picture.isNull()) painter.drawImage(QPoint(0, 0), picture);
}

void TImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool wasPressed = std::exchange(pressed_, false);
  if (wasPressed && rect().contains(event->position().toPoint())) emit clicked();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click starts no second click.
  event->accept();
}

}  // namespace stelvaro
