#pragma once
// How much the window's client area must show for no scroll bar to come:
// the largest right edge and the largest bottom edge among the window's own
// controls, where they stand now (a label's size follows its caption).

#include <functional>

#include "form/form_layout.h"
#include "form/geometry.h"

namespace stelvaro {

// `placeOf`: a control's rectangle relative to the content's origin (inside
// the border band), unscrolled; asked only for controls that lie on the
// window itself.
Size ContentExtent(const std::function<Rect(Component)>& placeOf);

}  // namespace stelvaro
