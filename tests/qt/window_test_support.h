#pragma once
// The window under test on Qt's offscreen platform: one application object for
// the whole run, a fresh main window per test, and a recorder in place of the
// error box.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <vector>

#include "qt/t_application.h"
#include "qt/t_form1.h"

namespace stelvaro::testing {

struct RecordedBox {
  QString caption;
  QString text;
};

class BoxRecorder final : public ErrorPresenter {
 public:
  explicit BoxRecorder(std::vector<RecordedBox>& boxes) : boxes_(boxes) {}
  void Show(const QString& caption, const QString& text) override { boxes_.push_back({caption, text}); }

 private:
  std::vector<RecordedBox>& boxes_;
};

TApplication& Application();

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Keys sent to whatever control has the focus, as the keyboard would.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  QWidget* Focused() const;
  QString FocusedName() const;
  void Type(QWidget* field, const QString& text);
  QString Caption(std::string_view label) const;
  QString FieldText(std::string_view edit) const;
  void Click(QWidget* widget);
  void Trigger(std::string_view menuItem);

  TForm1* form = nullptr;
  std::vector<RecordedBox> boxes;
  char savedSeparator = '.';
};

}  // namespace stelvaro::testing
