/*
 * Wraps the handful of browser calls that the page's controls are built from, turning string views
 * into owned strings on the way. Functions that change an element take val by value, which copies
 * the handle and not the element.
 */
#include "web/dom.h"

#include "calc/errors.h"

namespace stelvaro {

// Each call below crosses into JavaScript once: strings go as arguments,
// not as values made first, and the document is looked up once.
const val& Document() {
  static const val document = val::global("document");
  return document;
}

val NewElement(std::string_view tag) { return Document().call<val>("createElement", std::string(tag)); }

val ElementById(std::string_view id) {
  // getElementById answers null for an unknown id; testing it here names that id in the error,
  // before a later call on null fails without it.
  val element = Document().call<val>("getElementById", std::string(id));
  if (element.isNull()) throw Exception("the page has no element " + std::string(id));
  return element;
}

void SetTextContent(val element, std::string_view text) { element.set("textContent", std::string(text)); }

void SetAttribute(val element, std::string_view name, std::string_view value) {
  element.call<void>("setAttribute", std::string(name), std::string(value));
}

void SetStyle(val element, std::string_view property, std::string_view value) {
  // setProperty also accepts custom properties such as --left and leaves the other declarations
  // alone, unlike the cssText assignment in SetStyles, which drops what was set here earlier.
  element["style"].call<void>("setProperty", std::string(property), std::string(value));
}

void SetPixels(val element, std::string_view property, int pixels) {
  SetStyle(element, property, std::to_string(pixels) + "px");
}

void SetStyles(val element, std::string_view declarations) {
  element["style"].set("cssText", std::string(declarations));
}

void Append(val parent, const val& child) { parent.call<void>("appendChild", child); }

std::string StringOf(const val& value) { return value.as<std::string>(); }

int IntProperty(const val& element, const char* property) { return element[property].as<int>(); }

}  // namespace stelvaro
