#pragma once
// One result line as a value: what it says, the number as computed, and the
// unit. The window shows the three joined; the command line can print the
// number alone.

#include <string>
#include <string_view>

namespace stelvaro {

struct ResultLine {
  std::string_view prefix;  // up to and including the blank before the number
  std::string number;       // as NumberToText wrote it
  std::string_view unit;    // from the blank after the number

  // The line as one caption: prefix, number, unit.
  std::string Caption() const {
    std::string caption;
    caption.reserve(prefix.size() + number.size() + unit.size());
    caption.append(prefix).append(number).append(unit);
    return caption;
  }
};

}  // namespace stelvaro
