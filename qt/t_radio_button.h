#pragma once
// An option button. Its group is the window's (form/option_groups.h): a click
// only asks, and the button shows what the window says; the whole rectangle
// takes the click, not only the mark and the caption.

#include <QRadioButton>

namespace stelvaro {

class TRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit TRadioButton(QWidget* parent);

  // Checked or not, and whether Tab stops at it.
  void Show(bool checked, bool tabStop);

 signals:
  // A click, by the mouse, Space or a screen reader: the window decides.
  void clickedToCheck();

 protected:
  // A click changes nothing of itself.
  void nextCheckState() override;
  // The caption in the scheme's text colour where it can be read on the
  // panel's colour, else in one that can; the mark likewise, so that the
  // checked one shows under every scheme.
  void paintEvent(QPaintEvent* event) override;

 private:
  bool showing_ = false;  // while the window sets the check
};

}  // namespace stelvaro
