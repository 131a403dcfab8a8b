/*
 * Wraps the browser's document calls in small functions over val handles. A val refers to the
 * JavaScript object, so changing an element passed by value changes the one in the page.
 */
#include "web/dom.h"

#include "calc/errors.h"

namespace stelvaro {

namespace {
// Copies the view into a std::string, which emscripten converts to a JavaScript string.
val Js(std::string_view text) { return val(std::string(text)); }
}  // namespace

val Document() { return val::global("document"); }

val NewElement(std::string_view tag) { return Document().call<val>("createElement", Js(tag)); }

val ElementById(std::string_view id) {
  val element = Document().call<val>("getElementById", Js(id));
  if (element.isNull()) throw Exception("the page has no element " + std::string(id));
  return element;
}

void SetTextContent(val element, std::string_view text) { element.set("textContent", Js(text)); }

void SetAttribute(val element, std::string_view name, std::string_view value) {
  element.call<void>("setAttribute", Js(name), Js(value));
}

void SetStyle(val element, std::string_view property, std::string_view value) {
  // setProperty takes the hyphenated CSS name, such as background-color, not the camel-case form.
  element["style"].call<void>("setProperty", Js(property), Js(value));
}

void SetPixels(val element, std::string_view property, int pixels) {
  SetStyle(element, property, std::to_string(pixels) + "px");
}

void Append(val parent, const val& child) { parent.call<void>("appendChild", child); }

std::string StringOf(const val& value) { return value.as<std::string>(); }

}  // namespace stelvaro
