#pragma once
// The application's icon, from our PNGs at each of their sizes.

#include <QIcon>

namespace stelvaro {

// Read with the toolkit's built-in PNG reader and no format detection: asking
// every image plugin whether it knows the file would load each of them at
// start-up. Raises Exception when a picture cannot be read.
QIcon ApplicationIcon();

}  // namespace stelvaro
