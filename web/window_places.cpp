/*
 * Works out each control's rectangle at every text height in the range and assembles the JSON by
 * hand, one line per control, so quotes and commas are placed here explicitly.
 */
#include "web/window_places.h"

#include "form/scaling.h"

namespace stelvaro {
namespace {

// RadioButton breaks out of the switch so that the function ends in a return for whatever value
// comes; one outside the enumeration would read as RadioButton too.
std::string_view KindName(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Label: return "Label";
    case ComponentKind::Image: return "Image";
    case ComponentKind::Button: return "Button";
    case ComponentKind::Edit: return "Edit";
    case ComponentKind::Panel: return "Panel";
    case ComponentKind::RadioButton: break;
  }
  return "RadioButton";
}

// Design names are plain ASCII words: no escaping needed.
std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

}  // namespace

std::string WindowPlacesJson() {
  std::string json = "{\"controls\": [";
  for (const ComponentDefinition& definition : FormComponents()) {
    // JSON allows no trailing comma, so one goes before each entry but the first, which is told by
    // its id.
    if (definition.id != FormComponents().front().id) json += ",";
    json += "\n  {\"name\": " + Quoted(definition.name) + ", \"kind\": " + Quoted(KindName(definition.kind)) +
            ", \"parent\": " + (definition.parent ? Quoted(ComponentName(*definition.parent)) : "null") +
            ", \"places\": {";
    // Both ends count: 8 to 48 gives 41 places per control, keyed "8" to "48".
    for (int height = kFewestTextPixels; height <= kMostTextPixels; ++height) {
      // The page's edit fields take the window's font, so their font's height is the text height.
      const Rect place = PlaceOf(definition, height, height);
      json += (height == kFewestTextPixels ? "\"" : ", \"") + std::to_string(height) + "\": [" +
              std::to_string(place.left) + ", " + std::to_string(place.top) + ", " + std::to_string(place.Width()) +
              ", " + std::to_string(place.Height()) + "]";
    }
    json += "}}";
  }
  return json + "\n]}\n";
}

}  // namespace stelvaro
