#include "ui/t_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "ui/parent_background.h"
#include "ui/readable_text_colour.h"
#include "ui/system_colours.h"

namespace stelvaro {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  // Shown as typed, never as markup; the text also names the label for
  // screen readers.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SizeToCaption();
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  SizeToCaption();
  update();
}

void TLabel::SizeToCaption() {
  // One line, tabs expanded; an empty caption measures as one blank.
  const QFontMetrics metrics(font());
  const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
  const QSize size = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, measured);
  resize(size.width(), metrics.height());
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) SizeToCaption();
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor background = FillWithParentBackground(painter, *this);
  painter.setPen(ReadableTextColour(ColourOf(SystemColour::WindowText, palette()), background));
  painter.setFont(font());
  painter.drawText(QRect(0, 0, width(), height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs, text());
}

}  // namespace stelvaro
