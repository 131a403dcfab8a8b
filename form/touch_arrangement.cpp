/*
 * Derives the touch layout from one table, kPlaces, whose row order is the visual order. Band
 * counts, the column grid, the tab order and the result lines are computed from it on each call,
 * so a control is moved by editing the table. Children of panels have no rows: they are found
 * through their parent in the form's definitions.
 */
#include "form/touch_arrangement.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "form/tab_order.h"

namespace stelvaro {
namespace {

using Id = Component;
using G = TouchGroup;

// Each prompt stands over what it asks for.
constexpr std::array kPlaces = std::to_array<TouchPlace>({
    {Id::Image1, 0, G::Banner},
    {Id::Label1, 1, G::Measurement},
    {Id::Edit2, 2, G::Measurement},
    {Id::Label7, 3, G::Measurement},
    {Id::Edit1, 4, G::Measurement},
    {Id::Label11, 5, G::Options},
    {Id::Panel3, 6, G::Options},
    {Id::Label12, 7, G::Options},
    {Id::Panel4, 8, G::Options},
    {Id::Label13, 9, G::Options},
    {Id::Panel5, 10, G::Options},
    {Id::Button1, 11, G::Commands},
    {Id::Button2, 11, G::Commands},
    {Id::Button3, 11, G::Commands},
    {Id::Panel1, 12, G::Results},
    {Id::Panel2, 13, G::Results},
});

// Each row has to share its predecessor's band or open the next one: 10, 11, 11, 11, 12 passes,
// while 10 followed by 12, or 12 by 11, stops the build.
constexpr bool InVisualOrder() {
  for (std::size_t i = 1; i < kPlaces.size(); ++i)
    if (kPlaces[i].band != kPlaces[i - 1].band && kPlaces[i].band != kPlaces[i - 1].band + 1) return false;
  return kPlaces.front().band == 0;
}
static_assert(InVisualOrder(), "bands are numbered from 0, one after the other");

}  // namespace

std::span<const TouchPlace> TouchArrangement() { return kPlaces; }

bool InTouchArrangement(Component component) {
  return std::any_of(kPlaces.begin(), kPlaces.end(),
                     [component](const TouchPlace& p) { return p.component == component; });
}

int ControlsInBand(int band) {
  return static_cast<int>(
      std::count_if(kPlaces.begin(), kPlaces.end(), [band](const TouchPlace& p) { return p.band == band; }));
}

// The least common multiple, not the largest count, lets every band divide the grid evenly: the
// three buttons of band 11 and the single controls elsewhere give 3, while bands of 2 and 3 would
// need 6. Each place counts itself, so no factor is 0.
int TouchColumns() {
  int columns = 1;
  for (const TouchPlace& place : kPlaces) columns = std::lcm(columns, ControlsInBand(place.band));
  return columns;
}

Size TouchMinimumSize(Component component) {
  switch (Definition(component).kind) {
    case ComponentKind::Button:
    case ComponentKind::Edit:
    case ComponentKind::RadioButton:
    case ComponentKind::Image: return {kTouchTargetSize, kTouchTargetSize};
    case ComponentKind::Label:
    case ComponentKind::Panel: break;
  }
  return {};
}

std::vector<Component> TouchTabOrder() {
  const std::vector<Component> designed = TabOrder();
  std::vector<Component> order;
  for (const TouchPlace& place : kPlaces) {
    if (Definition(place.component).kind == ComponentKind::Label) continue;
    order.push_back(place.component);
    // The panel's children as the design orders them.
    for (const Component child : designed)
      if (Definition(child).parent == place.component) order.push_back(child);
  }
  return order;
}

std::vector<Component> ResultLines() {
  std::vector<Component> lines;
  for (const TouchPlace& place : kPlaces) {
    if (place.group != TouchGroup::Results) continue;
    // Its labels from the top: the next is the highest below the last taken.
    int last = -1;
    // Each pass takes the smallest top greater than last: tops 40, 8, 24 come out as 8, 24, 40.
    // The tops within a panel have to be distinct and not negative, since a second label at a
    // height already taken is passed over.
    for (;;) {
      const ComponentDefinition* next = nullptr;
      for (const ComponentDefinition& definition : FormComponents())
        if (definition.parent == place.component && definition.kind == ComponentKind::Label && definition.top > last &&
            (next == nullptr || definition.top < next->top))
          next = &definition;
      if (next == nullptr) break;
      lines.push_back(next->id);
      last = next->top;
    }
  }
  return lines;
}

bool IsResultLine(Component component) {
  const ComponentDefinition& definition = Definition(component);
  // A label lying directly on the window has no parent to dereference below, and is no result
  // line.
  if (definition.kind != ComponentKind::Label || !definition.parent) return false;
  return std::any_of(kPlaces.begin(), kPlaces.end(), [&](const TouchPlace& place) {
    return place.group == TouchGroup::Results && place.component == *definition.parent;
  });
}

}  // namespace stelvaro
