#pragma once
// How a front end runs an event handler: whatever the handler raises goes to
// the application's error reporter, never through the toolkit's own frames.

#include <functional>

namespace stelvaro {

using HandlerRunner = std::function<void(const std::function<void()>&)>;

}  // namespace stelvaro
