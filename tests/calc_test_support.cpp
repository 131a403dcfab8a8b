#include "calc_test_support.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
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

std::string Bits(long double value) {
  unsigned char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
  char text[48];
  std::snprintf(text, sizeof text, "%04x:%016llx", signAndExponent,
                static_cast<unsigned long long>(significand));
  return text;
}

}  // namespace stelvaro::testing
