#include "web/touch_style.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "form/stacking.h"
#include "form/touch_arrangement.h"

namespace stelvaro {
namespace {

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// n / 16 written exactly: at most four decimals.
std::string Sixteenths(int n) {
  std::string text = std::to_string(n / 16);
  int rest = n % 16;
  if (rest == 0) return text;
  text += '.';
  for (int digits = 0; rest != 0 && digits < 4; ++digits) {
    rest *= 10;
    text += static_cast<char>('0' + rest / 16);
    rest %= 16;
  }
  return text;
}

std::string_view GroupRules(TouchGroup group) {
  switch (group) {
    // The banner a link the size of the column at most, kept in proportion.
    case TouchGroup::Banner: return " justify-self: center;";
    // An option group's options side by side where they fit, wrapping.
    case TouchGroup::Options: return " display: flex; flex-wrap: wrap; column-gap: 1em;";
    // A results panel's lines one under the other, from the top as designed.
    case TouchGroup::Results: return " display: flex; flex-direction: column;";
    case TouchGroup::Measurement:
    case TouchGroup::Commands: break;
  }
  return "";
}

}  // namespace

std::string TouchMediaQuery() {
  return "(width < " + Sixteenths(kTouchBelowWidth * 16 / kDefaultFontPixels) + "em), (pointer: coarse)";
}

namespace {

struct Rule {
  std::string selectors;  // a list, ", " between
  std::string declarations;
};

std::vector<Rule> TouchRules() {
  const std::string target = Px(kTouchTargetSize), gap = Px(kTouchGap);
  // The reader's text size, never less than a phone keeps from zooming.
  const std::string font = "max(" + Px(kTouchMinimumFontPixels) + ", 1rem)";
  std::vector<Rule> rules{
      {".window", "width: auto; max-width: " + std::to_string(kTouchColumnEms) +
                      "em; margin: 0 auto; border: 0; font-size: " + font + ";"},
      {".menu-bar, dialog", "font-size: " + font + ";"},
      {".menu-bar button", "min-width: " + target + "; min-height: " + target + "; padding: 0 12px;"},
      {".drop-down button, dialog button",
       "min-width: " + target + "; min-height: " + target + "; font-size: inherit;"},
      {".client", "height: auto; margin: 0; padding: " + gap + "; display: grid; grid-template-columns: repeat(" +
                      std::to_string(TouchColumns()) + ", minmax(0, 1fr)); gap: " + gap + ";"},
      // Every control in the flow, at the window's size of text, a label as
      // many lines as its caption needs; the fixed places and sizes are the
      // design's.
      {".c", "position: static; width: auto; height: auto;"},
      {".label", "font-size: inherit; line-height: " + std::to_string(kTouchLineHeightPercent) +
                     "%; white-space: pre-wrap; overflow: visible;"},
      {".panel", "padding: 4px " + gap + ";"},
      {".panel .label", "order: var(--order);"},
      {".image img", "max-width: 100%; height: auto;"},
      {".option", "white-space: normal; flex: 1 1 auto;"},
      {".option input", "width: " + Px(kTouchOptionMarkSize) + "; height: " + Px(kTouchOptionMarkSize) + ";"},
  };
  // Each control's rules; controls with the same ones share a rule.
  const std::size_t shared = rules.size();
  const auto add = [&rules, shared](std::string_view name, std::string declarations) {
    const auto same = std::find_if(rules.begin() + static_cast<std::ptrdiff_t>(shared), rules.end(),
                                   [&](const Rule& rule) { return rule.declarations == declarations; });
    if (same == rules.end()) {
      rules.push_back({"#" + std::string(name), std::move(declarations)});
    } else {
      same->selectors += ", #" + std::string(name);
    }
  };
  const auto leastSize = [](Component component) {
    const Size least = TouchMinimumSize(component);
    return least.width == 0 ? std::string()
                            : " min-width: " + Px(least.width) + "; min-height: " + Px(least.height) + ";";
  };
  const int columns = TouchColumns();
  int order = 0;
  for (const TouchPlace& place : TouchArrangement()) {
    const ComponentDefinition& definition = Definition(place.component);
    add(definition.name, "order: " + std::to_string(order++) + "; grid-column: span " +
                             std::to_string(columns / ControlsInBand(place.band)) + ";" +
                             std::string(definition.kind == ComponentKind::Label ? "" : GroupRules(place.group)) +
                             leastSize(place.component));
  }
  for (const ComponentDefinition& definition : FormComponents()) {
    if (definition.parent == kOnWindow) {
      // Out of the arrangement: no place, no tab stop.
      if (!InTouchArrangement(definition.id)) add(definition.name, "display: none;");
    } else if (const std::string least = leastSize(definition.id); !least.empty()) {
      add(definition.name, least.substr(1));
    }
  }
  return rules;
}

// Each selector of the list with `prefix` before it.
std::string Prefixed(std::string_view selectors, std::string_view prefix) {
  std::string prefixed;
  for (std::size_t at = 0; at <= selectors.size();) {
    const std::size_t end = std::min(selectors.find(", ", at), selectors.size());
    if (!prefixed.empty()) prefixed += ", ";
    prefixed += std::string(prefix) + std::string(selectors.substr(at, end - at));
    at = end + 2;
  }
  return prefixed;
}

}  // namespace

std::string TouchStyleSheet() {
  const std::vector<Rule> rules = TouchRules();
  std::string sheet = "@media " + TouchMediaQuery() + " {\n";
  for (const Rule& rule : rules) sheet += rule.selectors + " { " + rule.declarations + " }\n";
  sheet += "}\n";
  // The same where the program finds that the designed window cuts text
  // at the reader's settings.
  for (const Rule& rule : rules)
    sheet += Prefixed(rule.selectors, "." + std::string(kFlowingClass) + " ") + " { " + rule.declarations + " }\n";
  return sheet;
}

}  // namespace stelvaro
