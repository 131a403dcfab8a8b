#pragma once

#include <QString>

namespace stelvaro {

// The application's title from the executable's full file name: what follows
// the last '/', cut at the first '.', every character after the first in lower
// case; at most 255 characters.
QString ApplicationTitle(const QString& executablePath);

}  // namespace stelvaro
