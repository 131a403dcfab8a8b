/*
 * Rethrows a captured exception to sort it by type: EAbort yields no text, the others a message
 * that ErrorBoxText finishes. The pointer must not be null, since rethrowing null is undefined.
 */
#include "form/error_box_text.h"

#include "calc/error_text.h"
#include "calc/errors.h"

namespace stelvaro {

std::optional<std::string> ErrorBoxTextFor(std::exception_ptr error) {
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const Exception& raised) {
    message = raised.Message();
  } catch (const std::exception& raised) {
    message = raised.what();
  } catch (...) {
    message = "Unknown error";
  }
  return ErrorBoxText(message);
}

}  // namespace stelvaro
