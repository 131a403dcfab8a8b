#include "qt/t_form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "form/frame_placement.h"
#include "qt/system_colours.h"

namespace stelvaro {

TForm::TForm(int borderWidth, QWidget* parent) : QMainWindow(parent) {
  menuBar()->setNativeMenuBar(false);  // the bar belongs to the window, as designed

  QPalette windowColours = palette();
  windowColours.setColor(QPalette::Window, ColourOf(SchemeColour::BtnFace, palette()));
  setPalette(windowColours);

  band_ = new QWidget(this);
  band_->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(band_);
  layout->setContentsMargins(borderWidth, borderWidth, borderWidth, borderWidth);
  layout->setSpacing(0);

  scroller_ = new QScrollArea(band_);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  scroller_->viewport()->setAutoFillBackground(true);
  client_ = new QWidget();
  client_->setAutoFillBackground(true);
  client_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidget(client_);
  layout->addWidget(scroller_);
  setCentralWidget(band_);
}

void TForm::SetContentExtent(const QSize& extent) { client_->setMinimumSize(extent); }

void TForm::SetOuterFrame(const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // In the toolkit's pixels: under a scale factor the screen is that much smaller.
  if (screen != nullptr) {
    const QRect available = screen->availableGeometry();
    const Rect fitted =
        FitFrameOnScreen({frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()},
                         {available.left(), available.top(), available.left() + available.width(),
                          available.top() + available.height()});
    outerFrame_ = QRect(fitted.left, fitted.top, fitted.Width(), fitted.Height());
  } else {
    outerFrame_ = frame;
  }
  frameFitted_ = false;
  // Without a window manager the window's own rectangle is its outer frame;
  // with one, the first show tells how much the frame adds.
  setGeometry(outerFrame_);
  move(outerFrame_.topLeft());
}

void TForm::FitFrameToWindowManager() {
  if (frameFitted_ || windowHandle() == nullptr || outerFrame_.isNull()) return;
  const QMargins margins = windowHandle()->frameMargins();
  if (margins.isNull()) return;
  frameFitted_ = true;
  // The client rectangle inside the frame the window manager draws.
  setGeometry(outerFrame_.marginsRemoved(margins));
}

bool TForm::event(QEvent* event) {
  const bool result = QMainWindow::event(event);
  // Window managers report their frame after mapping the window.
  if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize ||
      event->type() == QEvent::WindowActivate) {
    FitFrameToWindowManager();
  }
  return result;
}

}  // namespace stelvaro
