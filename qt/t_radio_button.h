#pragma once
// An option button, grouped with the option buttons of the same parent. Only
// the checked one of a group is a tab stop; none is until one is checked. The
// whole rectangle takes the click, not only the mark and the caption.

#include <QRadioButton>

namespace stelvaro {

class TRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit TRadioButton(QWidget* parent);

 signals:
  // Emitted once each time the button goes from unchecked to checked, after
  // the rest of its group has been unchecked.
  void becameChecked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The caption in the scheme's text colour where it can be read on the
  // panel's colour, else in one that can; the mark likewise, so that the
  // checked one shows under every scheme.
  void paintEvent(QPaintEvent* event) override;

 private:
  void UpdateTabStops();
};

}  // namespace stelvaro
