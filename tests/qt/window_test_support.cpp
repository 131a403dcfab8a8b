#include "tests/qt/window_test_support.h"

#include <QAction>
#include <QTest>

#include "qt/t_edit.h"
#include "qt/t_label.h"

namespace stelvaro::testing {

TApplication& Application() {
  // Static because Qt refers to argc and argv for as long as the application lives.
  static int argc = 1;
  static char name[] = "stelvaro";
  static char* argv[] = {name, nullptr};
  static TApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new TApplication(argc, argv);  // lives for the whole test run
  }();
  return *application;
}

void WindowTest::SetUp() {
  TApplication& application = Application();
  savedSeparator = application.DecimalSeparator();
  application.SetDecimalSeparator(',');
  application.SetErrorPresenter(std::make_unique<BoxRecorder>(boxes));
  form = &application.CreateForm();
  form->show();
  QApplication::setActiveWindow(form);
  // Press() relies on focusWidget(), which is null while no window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
}

void WindowTest::TearDown() {
  // Drops the recorder before boxes, which it holds by reference, is destroyed with the fixture.
  Application().SetErrorPresenter(std::make_unique<MessageBoxPresenter>());
  Application().SetDecimalSeparator(savedSeparator);
}

QWidget* WindowTest::Focused() const { return QApplication::focusWidget(); }

QString WindowTest::FocusedName() const { return Focused() ? Focused()->objectName() : QStringLiteral("(none)"); }

void WindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Focused(), static_cast<Qt::Key>(key), modifiers);
}

void WindowTest::Type(QWidget* field, const QString& text) {
  field->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(field, text);
}

QString WindowTest::Caption(std::string_view label) const {
  return qobject_cast<TLabel*>(form->Named(label))->Caption();
}

QString WindowTest::FieldText(std::string_view edit) const { return qobject_cast<TEdit*>(form->Named(edit))->text(); }

void WindowTest::Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

void WindowTest::Trigger(std::string_view menuItem) { qobject_cast<QAction*>(form->Named(menuItem))->trigger(); }

}  // namespace stelvaro::testing
