#pragma once
// The application's style, as the toolkit would choose it, except that a
// menu bar's extension button (shown only when the entries do not fit) gets
// no icon. The toolkit reads that icon's pictures when it builds the bar, and
// reading a picture whose format it must guess loads every image plugin
// installed, at every start, for a button the window never shows.

class QApplication;

namespace stelvaro {

// Sets it as `application`'s style, before any widget is made.
void UseQuietMenuBarStyle(QApplication& application);

}  // namespace stelvaro
