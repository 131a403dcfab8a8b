#pragma once
// Small fixtures shared by the calculation tests.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "calc/decimal_separator.h"
#include "calc/extended.h"
#include "calc/form_fields.h"

namespace stelvaro::testing {

// Sets the decimal separator for one test and puts the old one back.
class SeparatorScope {
 public:
  explicit SeparatorScope(char separator) : saved_(DecimalSeparator()) { SetDecimalSeparator(separator); }
  ~SeparatorScope() { SetDecimalSeparator(saved_); }
  SeparatorScope(const SeparatorScope&) = delete;
  SeparatorScope& operator=(const SeparatorScope&) = delete;

 private:
  char saved_;
};

// A window made of plain maps, which also records the order of the reads and
// the writes.
class MapForm final : public FormFields {
 public:
  std::map<EditField, std::string> fields;
  std::map<ResultLabel, std::string> captions;
  std::vector<ResultLabel> writeOrder;
  mutable std::vector<EditField> readOrder;

  std::string FieldText(EditField field) const override;
  void SetCaption(ResultLabel label, std::string caption) override;
};

// The exact bits of an extended value, for comparisons that must not round.
std::string Bits(Extended value);

}  // namespace stelvaro::testing

namespace stelvaro {

// Failures name the fields and labels as the window does.
void PrintTo(EditField field, std::ostream* out);
void PrintTo(ResultLabel label, std::ostream* out);

}  // namespace stelvaro
