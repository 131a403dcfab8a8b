/*
 * Turns a component's designed rectangle into its place at the measured text height.
 */
#include "form/scaling.h"

namespace stelvaro {

Rect PlaceOf(const ComponentDefinition& definition, int textHeight, int editFontHeight) {
  Rect place = DesignedRect(definition);
  if (textHeight == kDesignTextHeight) return place;
  place = ScaleEdges(place, textHeight, kDesignTextHeight);
  // Replaces the scaled bottom, so it must follow the scaling.
  if (definition.kind == ComponentKind::Edit) place.bottom = place.top + editFontHeight + 8;
  return place;
}

}  // namespace stelvaro
