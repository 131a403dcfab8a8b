/*
 * Rethrows the captured error to sort it by type, then passes the message it took to ErrorBoxText
 * for the final form.
 */
#include "form/error_box_text.h"

#include "calc/error_text.h"
#include "calc/errors.h"
#include "form/isolated_text.h"

namespace stelvaro {

std::optional<std::string> ErrorBoxTextFor(std::exception_ptr error) {
  std::string message;
  try {
    // The pointer must not be null. Handlers are tried in order, so a narrower type has to precede
    // its bases.
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const EConvertError& raised) {
    // The text it quotes is the user's own: apart from the sentence.
    const std::optional<QuotedSpan> quoted = raised.RejectedText();
    message = quoted ? WithIsolatedPart(raised.Message(), quoted->at, quoted->size) : raised.Message();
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
