/*
 * Walks the component table and takes the largest right and bottom edges separately, so the two
 * may come from different controls.
 */
#include "form/content_extent.h"

#include <algorithm>

namespace stelvaro {

Size ContentExtent(const std::function<Rect(Component)>& placeOf) {
  Size extent;
  for (const ComponentDefinition& definition : FormComponents()) {
    if (definition.parent != kOnWindow) continue;
    const Rect place = placeOf(definition.id);
    extent.width = std::max(extent.width, place.right);
    extent.height = std::max(extent.height, place.bottom);
  }
  return extent;
}

}  // namespace stelvaro
