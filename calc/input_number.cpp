/*
 * Converts one input's text to a number.
 */
#include "calc/input_number.h"

#include "calc/errors.h"
#include "calc/text_to_number.h"

namespace stelvaro {

Extended InputNumber(CalculationFields& fields, Input input, char separator) {
  const std::string text = fields.TakeInput(input);
  try {
    return TextToNumber(text, separator);
  } catch (EConvertError& error) {
    // Caught by reference, so the rethrown error carries the input named here.
    error.NameInput(input);
    throw;
  }
}

}  // namespace stelvaro
