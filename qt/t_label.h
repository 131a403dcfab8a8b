#pragma once
// A caption drawn on its parent's surface: fills its whole rectangle with its
// parent's colour, draws one line of plain text from its top-left corner, and
// sizes itself to that text whenever the caption or the font changes.

#include <QLabel>

namespace stelvaro {

class TLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SizeToCaption();
};

}  // namespace stelvaro
