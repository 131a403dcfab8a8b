#pragma once
// Small fixtures shared by the calculation tests.

#include <map>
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

// A window made of plain maps, which also records the order of the writes.
class MapForm final : public FormFields {
 public:
  std::map<std::string, std::string, std::less<>> fields;
  std::map<std::string, std::string, std::less<>> captions;
  std::vector<std::string> writeOrder;
  mutable std::vector<std::string> readOrder;

  std::string FieldText(std::string_view edit) const override;
  void SetCaption(std::string_view label, std::string caption) override;
};

// The exact bits of an extended value, for comparisons that must not round.
std::string Bits(Extended value);

}  // namespace stelvaro::testing
