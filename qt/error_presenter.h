#pragma once
// How the error reporter shows its box. The program uses the modal message
// box; tests put a recorder in its place.

#include <QString>

namespace stelvaro {

class ErrorPresenter {
 public:
  virtual ~ErrorPresenter() = default;
  virtual void Show(const QString& caption, const QString& text) = 0;
};

// A modal box for the whole program: error icon, one OK button, the text shown
// as plain text whatever it holds; a text too long for a box shows its start
// and end with "…" between them.
class MessageBoxPresenter final : public ErrorPresenter {
 public:
  void Show(const QString& caption, const QString& text) override;
};

}  // namespace stelvaro
