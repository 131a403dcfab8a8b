#pragma once
// The mark of a control with a window of its own, as opposed to a label or a
// picture drawn on its parent: such a control can hold the focus, and the
// arrow keys move among those of the same parent, panels included.

namespace stelvaro {

class WindowedControl {
 public:
  virtual ~WindowedControl() = default;

 protected:
  WindowedControl() = default;
  WindowedControl(const WindowedControl&) = default;
  WindowedControl& operator=(const WindowedControl&) = default;
};

}  // namespace stelvaro
