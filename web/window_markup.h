#pragma once
// The window as the page is built with it: the menu bar and every control of
// the table, as elements in the page, and the style sheet that puts them at
// their places for the design's text height. The browser shows the window
// at once; the program, once loaded, takes these elements over, places them
// for the text height it measures and forwards their events.

#include <string>

namespace stelvaro {

// The menu bar, then the client area with every control, each inside its
// parent in stacking order. Texts are written escaped: they read as text.
std::string WindowMarkup();
// The window's font, each control's place by its id (a label as wide as its
// caption), and each panel's colour.
std::string WindowStyleSheet();
// `page` with the window's caption as its title and the window's markup in
// its empty window element; throws when the page has either missing.
std::string PageWithWindow(std::string_view page);

}  // namespace stelvaro
