/*
 * Backs the calculation tests with a form kept in maps, a bit-exact text for extended values, and
 * printers that give fields and labels readable names in failure messages.
 */
#include "tests/calc_test_support.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace stelvaro::testing {

// The read is logged before the lookup, so a failed one shows too. An empty field must be filled
// with ""; leaving it out throws.
std::string MapForm::FieldText(EditField field) const {
  const auto found = fields.find(field);
  readOrder.push_back(field);
  if (found == fields.end()) throw std::logic_error("read of a field the test did not fill");
  return found->second;
}

void MapForm::SetCaption(ResultLabel label, std::string caption) {
  writeOrder.push_back(label);
  captions[label] = std::move(caption);
}

// Sign and exponent, then significand: 1 gives "3fff:8000000000000000".
std::string Bits(Extended value) {
  char text[48];
  std::snprintf(text, sizeof text, "%04x:%016llx", (value.Negative() ? 0x8000U : 0U) | value.BiasedExponent(),
                static_cast<unsigned long long>(value.Significand()));
  return text;
}

}  // namespace stelvaro::testing

namespace stelvaro {

void PrintTo(EditField field, std::ostream* out) { *out << "Edit" << IndexOf(field) + 1; }

void PrintTo(ResultLabel label, std::ostream* out) {
  constexpr const char* kNames[] = {"label3",  "Label4",  "Label14", "Label15", "Label16", "Label17",
                                    "Label18", "Label19", "Label6",  "Label8",  "Label9",  "Label10"};
  *out << kNames[IndexOf(label)];
}

}  // namespace stelvaro
