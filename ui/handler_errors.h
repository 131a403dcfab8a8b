#pragma once
// Errors from event handlers. The toolkit's own code cannot carry a C++
// exception, so a handler runs inside RunHandler, which hands whatever it
// raises to the sink: the application's error reporter, which shows it once
// the toolkit has finished delivering the event.

#include <exception>
#include <functional>

namespace stelvaro {

using HandlerErrorSink = std::function<void(std::exception_ptr)>;

void SetHandlerErrorSink(HandlerErrorSink sink);

// Runs one event handler; an error it raises ends it and goes to the sink.
void RunHandler(const std::function<void()>& handler);

}  // namespace stelvaro
