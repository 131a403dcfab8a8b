#pragma once
// Which components are windows of their own, and how each parent stacks its
// children: labels and the picture have no window in the design, so they lie
// under every windowed control of their parent, among themselves in creation
// order; the windowed controls above them, a later one above an earlier one.

#include <vector>

#include "form/form_layout.h"

namespace stelvaro {

// Windowed controls can hold the focus (panels included, by the arrows);
// labels and the picture cannot.
constexpr bool IsWindowed(ComponentKind kind) { return kind != ComponentKind::Label && kind != ComponentKind::Image; }

// Every component, bottom first: raising each to the top of its parent in
// this order stacks the window as designed.
std::vector<Component> StackingOrder();

}  // namespace stelvaro
