#pragma once
// Whether the desktop runs right to left.

namespace stelvaro {

// True when the application's layout direction (from a right-to-left
// translation) or the user's locale reads right to left.
bool RightToLeftSupportEnabled();

}  // namespace stelvaro
