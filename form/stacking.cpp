/*
 * Walks the form's components twice, windowless kinds first and windowed ones second, so each
 * group keeps the table's own sequence.
 */
#include "form/stacking.h"

namespace stelvaro {

std::vector<Component> StackingOrder() {
  std::vector<Component> order;
  order.reserve(kComponentCount);
  for (const bool windowed : {false, true})
    for (const ComponentDefinition& definition : FormComponents())
      if (IsWindowed(definition.kind) == windowed) order.push_back(definition.id);
  return order;
}

}  // namespace stelvaro
