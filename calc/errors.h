#pragma once
// The error classes the calculator raises. Every error carries the message the
// error box shows; ClassName() names the class for the fatal start-up report.

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation_fields.h"

namespace stelvaro {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::string_view ClassName() const noexcept { return "Exception"; }

 private:
  std::string message_;
};

// Where a message quotes a text it was given: a box shows that text apart
// from the sentence around it.
struct QuotedSpan {
  std::size_t at = 0, size = 0;
};

// A text that is not a number; from a calculation, the input that held it.
class EConvertError : public Exception {
 public:
  explicit EConvertError(std::string message, std::optional<Input> input = std::nullopt,
                         std::optional<QuotedSpan> quoted = std::nullopt)
      : Exception(std::move(message)), input_(input), quoted_(quoted) {}
  std::optional<Input> RejectedInput() const noexcept { return input_; }
  // Where the message holds the rejected text itself, when it does.
  std::optional<QuotedSpan> RejectedText() const noexcept { return quoted_; }
  std::string_view ClassName() const noexcept override { return "EConvertError"; }

 private:
  std::optional<Input> input_;
  std::optional<QuotedSpan> quoted_;
};

// A result too large to be stored as a double; from a calculation, the
// inputs it was computed from, in the order they were read (which of them is
// too large the arithmetic cannot say: a product of two fair values may be).
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";
class EOverflow : public Exception {
 public:
  explicit EOverflow(std::vector<Input> inputs = {})
      : Exception(std::string(kOverflowMessage)), inputs_(std::move(inputs)) {}
  const std::vector<Input>& Inputs() const noexcept { return inputs_; }
  std::string_view ClassName() const noexcept override { return "EOverflow"; }

 private:
  std::vector<Input> inputs_;
};

// The silent error: the error reporter never shows it.
class EAbort : public Exception {
 public:
  using Exception::Exception;
  std::string_view ClassName() const noexcept override { return "EAbort"; }
};

}  // namespace stelvaro
