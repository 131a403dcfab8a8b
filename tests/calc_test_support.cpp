#include "tests/calc_test_support.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace stelvaro::testing {

std::string MapForm::FieldText(std::string_view edit) const {
  const auto found = fields.find(edit);
  readOrder.emplace_back(edit);
  if (found == fields.end()) throw std::logic_error("read of an unknown field " + std::string(edit));
  return found->second;
}

void MapForm::SetCaption(std::string_view label, std::string caption) {
  writeOrder.emplace_back(label);
  captions[std::string(label)] = std::move(caption);
}

std::string Bits(Extended value) {
  char text[48];
  std::snprintf(text, sizeof text, "%04x:%016llx", (value.Negative() ? 0x8000U : 0U) | value.BiasedExponent(),
                static_cast<unsigned long long>(value.Significand()));
  return text;
}

}  // namespace stelvaro::testing
