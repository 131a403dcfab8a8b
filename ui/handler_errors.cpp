/*
 * Stops exceptions at the edge of an event handler and passes them to one process-wide sink.
 */
#include "ui/handler_errors.h"

#include <QtGlobal>

namespace stelvaro {
namespace {

HandlerErrorSink& Sink() {
  // Built on first use, so it is ready whenever it is called.
  static HandlerErrorSink sink;
  return sink;
}

}  // namespace

void SetHandlerErrorSink(HandlerErrorSink sink) { Sink() = std::move(sink); }

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    if (Sink()) {
      Sink()(std::current_exception());
    } else {
      qCritical("Stelvaro: an event handler failed and no error reporter is installed");
    }
  }
}

}  // namespace stelvaro
