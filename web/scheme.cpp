/*
 * Hands CSS colours to the browser and reads back the RGB values it resolves them to.
 * ComputedSchemeColours lists six of them, Computed puts one hidden span for each into the page,
 * and ParseComputedColour turns each computed string into numbers. The results keep the order of
 * the list.
 */
#include "web/scheme.h"

#include <array>
#include <charconv>

#include "calc/errors.h"
#include "web/dom.h"

namespace stelvaro {

namespace {

// What the browser makes of CSS colours, through probes in the page, all
// read after one style pass.
template <std::size_t N>
std::array<Rgb, N> Computed(const std::array<std::string_view, N>& cssColours) {
  val probes = NewElement("div");
  SetStyle(probes, "display", "none");
  for (const std::string_view colour : cssColours) {
    val probe = NewElement("span");
    SetStyle(probe, "color", colour);
    Append(probes, probe);
  }
  // The probes are in the document before the first read, as an element outside it has no computed
  // colour, and no write between the reads forces another style pass.
  Append(Document()["body"], probes);
  std::array<Rgb, N> computed;
  val probe = probes["firstChild"];
  for (Rgb& colour : computed) {
    colour = ParseComputedColour(StringOf(val::global("getComputedStyle")(probe)["color"]));
    probe = probe["nextSibling"];
  }
  probes.call<void>("remove");
  return computed;
}

}  // namespace

SchemeColours ComputedSchemeColours() {
  // These names bind by position, so they must follow the order of the array below.
  const auto [btnFace, infoBk, windowText, window, btnHighlight, btnShadow] =
      Computed(std::array{CssSchemeColour(SchemeColour::BtnFace), CssSchemeColour(SchemeColour::InfoBk),
                          CssSchemeColour(SchemeColour::WindowText), CssSchemeColour(SchemeColour::Window),
                          CssSchemeColour(SchemeColour::BtnHighlight), CssSchemeColour(SchemeColour::BtnShadow)});
  return {btnFace, infoBk, windowText, window, btnHighlight, btnShadow};
}

Rgb ParseComputedColour(std::string_view text) {
  const auto open = text.find('(');
  if (!text.starts_with("rgb") || open == std::string_view::npos)
    throw Exception("unexpected computed colour: " + std::string(text));
  int channels[3] = {};
  const char* at = text.data() + open + 1;
  const char* end = text.data() + text.size();
  for (int& channel : channels) {
    while (at < end && (*at == ' ' || *at == ',')) ++at;
    // Parsing stops at the first character that is no digit: "rgb(12, 34, 56)" gives 12 and leaves
    // ", 34, 56)" for the next round. An alpha after the third number is not read.
    const auto [next, error] = std::from_chars(at, end, channel);
    if (error != std::errc() || channel < 0 || channel > 255)
      throw Exception("unexpected computed colour: " + std::string(text));
    at = next;
  }
  return {static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
          static_cast<std::uint8_t>(channels[2])};
}

}  // namespace stelvaro
