#include "calc/calculation_error.h"

#include "calc/errors.h"

namespace stelvaro {
namespace {

std::string NotANumberMessage(std::string_view text) {
  std::string message;
  // The text may be of any size: built once, with room for the error box's
  // full stop.
  message.reserve(text.size() + 40);
  message.append("'").append(text).append("' is not a valid floating point value");
  return message;
}

}  // namespace

std::string ErrorMessage(const CalculationError& error, const InputTexts& texts) {
  if (error.kind == CalculationError::Kind::Overflow) return std::string(kOverflowMessage);
  return NotANumberMessage(texts.at(IndexOf(error.inputs[0])));
}

void RaiseCalculationError(const CalculationError& error, const InputTexts& texts) {
  if (error.kind == CalculationError::Kind::Overflow) throw EOverflow(error.inputs.ToVector());
  // The rejected text stands right after the opening quote.
  const QuotedSpan quoted{1, texts.at(IndexOf(error.inputs[0])).size()};
  throw EConvertError(ErrorMessage(error, texts), error.inputs[0], quoted);
}

}  // namespace stelvaro
