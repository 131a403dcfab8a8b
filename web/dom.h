#pragma once
// The few DOM calls the window makes, over emscripten's val. Every text goes
// in as text (textContent, attribute values), never as markup.

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace stelvaro {

using emscripten::val;

const val& Document();
val NewElement(std::string_view tag);
// The element with this id; throws when there is none.
val ElementById(std::string_view id);
void SetTextContent(val element, std::string_view text);
void SetAttribute(val element, std::string_view name, std::string_view value);
void SetStyle(val element, std::string_view property, std::string_view value);
void SetPixels(val element, std::string_view property, int pixels);
// Replaces the element's own style with these declarations.
void SetStyles(val element, std::string_view declarations);
void Append(val parent, const val& child);
std::string StringOf(const val& value);
// A number the element has as a property (scrollWidth, say), as an int.
int IntProperty(const val& element, const char* property);

}  // namespace stelvaro
