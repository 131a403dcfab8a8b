#pragma once
// A top-level window of the calculator: menu bar, a border band in the window
// colour, and a client area that scrolls when it is smaller than its
// contents. Controls are placed on the client area at absolute positions.

#include <QMainWindow>
#include <QRect>

class QScrollArea;

namespace stelvaro {

class TForm : public QMainWindow {
  Q_OBJECT
 public:
  // `borderWidth`: the band between the window's edge and its client area,
  // in pixels; each window says how wide its own is.
  explicit TForm(int borderWidth, QWidget* parent = nullptr);

  // The parent of the window's own controls.
  QWidget* ClientArea() const { return client_; }
  QScrollArea* Scroller() const { return scroller_; }

  // Places the window so that its outer frame, whatever the window manager
  // draws, covers this rectangle of the screen, or the nearest one that lies
  // wholly on the screen's free area.
  void SetOuterFrame(const QRect& frame);
  QRect OuterFrame() const { return outerFrame_; }

  // How large the client area must be to show every control: below this,
  // it scrolls.
  void SetContentExtent(const QSize& extent);

 protected:
  bool event(QEvent* event) override;

 private:
  void FitFrameToWindowManager();

  QWidget* band_ = nullptr;
  QScrollArea* scroller_ = nullptr;
  QWidget* client_ = nullptr;
  QRect outerFrame_;
  bool frameFitted_ = false;
};

}  // namespace stelvaro
