/*
 * Copies the inputs into a fixed array beside a count, so an error value carries them without heap
 * allocation until ToVector builds the vector for EOverflow.
 */
#pragma once
// A few inputs, held in place: the ones an error concerns (at most three).

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "calc/calculation_fields.h"

namespace stelvaro {

class InputList {
 public:
  static constexpr std::size_t kCapacity = 3;

  constexpr InputList() = default;
  constexpr InputList(std::initializer_list<Input> inputs) {
    // Must come before the copy, which would otherwise write past the array; in a constant
    // expression the throw stops compilation.
    if (inputs.size() > kCapacity) throw std::length_error("more inputs than an error concerns");
    std::copy(inputs.begin(), inputs.end(), inputs_.begin());
    size_ = inputs.size();
  }

  constexpr const Input* begin() const { return inputs_.data(); }
  constexpr const Input* end() const { return inputs_.data() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  // The bound checked is the capacity, not size_: with one input stored, index 1 gives Weight, the
  // zero value, and index 3 throws.
  constexpr Input operator[](std::size_t i) const { return inputs_.at(i); }
  std::vector<Input> ToVector() const { return {begin(), end()}; }

  friend constexpr bool operator==(const InputList& a, const InputList& b) {
    // Order counts, and unused slots don't.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<Input, kCapacity> inputs_{};
  std::size_t size_ = 0;
};

}  // namespace stelvaro
