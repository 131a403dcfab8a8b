/*
 * Measures and paints a caption with the same font and text flags. SetCaption and font changes
 * both lead to SizeToCaption, and paintEvent then draws in whatever rectangle that left.
 */
#include "qt/t_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "form/label_size.h"
#include "qt/parent_background.h"
#include "qt/system_colours.h"
#include "qt/utf8.h"

namespace stelvaro {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  // Shown as typed, never as markup; the text also names the label for
  // screen readers.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer clears the area first, so paintEvent has to cover all of it before drawing the
  // text.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SizeToCaption();
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  SizeToCaption();
  update();
}

void TLabel::SizeToCaption() {
  const QFontMetrics metrics(font());
  const std::string caption = ToUtf8(text());
  // These flags match those in paintEvent; if they differed, a caption with tabs could be drawn
  // wider than it was measured.
  const QSize text = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, ToQString(MeasuredCaption(caption)));
  const Size size = LabelSize(text.width(), metrics.height());
  resize(size.width, size.height);
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) SizeToCaption();
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor background = FillWithParentBackground(painter, *this);
  painter.setPen(ReadableText(ColourOf(SchemeColour::WindowText, palette()), background));
  painter.setFont(font());
  painter.drawText(QRect(0, 0, width(), height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs, text());
}

}  // namespace stelvaro
