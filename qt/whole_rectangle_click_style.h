#pragma once
// The style option buttons are drawn with: the application's own, except
// that an option takes the click anywhere in its rectangle, not only on its
// mark and caption. The toolkit asks the style both where a click counts and
// which rectangle to report over the accessibility interface, so screen
// magnifiers and a screen reader's click get the same rectangle as the mouse.

class QStyle;

namespace stelvaro {

// One instance for the whole program, owned by the application object.
QStyle* WholeRectangleClickStyle();

}  // namespace stelvaro
