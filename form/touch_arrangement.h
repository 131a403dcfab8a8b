#pragma once
// The window where it is touched, or where the designed window would not
// fit: the same controls one band under the other, in the order a person
// follows them (the two measurements, the three option groups, Go with Clear
// and Exit, then the results), the controls of a band side by side in equal
// shares, every one that takes a tap large enough for a fingertip. The
// factor fields stay out: the options fill them. Whatever lays the window
// out so (the page's style sheet for it, written at build) reads it here,
// and Tab follows the same order.

#include <span>
#include <vector>

#include "form/form_layout.h"
#include "form/geometry.h"
#include "form/scaling.h"

namespace stelvaro {

// In CSS pixels at the browser's usual default text size
// (kDefaultFontPixels): the arrangement takes over below the designed
// window's width, which grows with the reader's text size.
inline constexpr int kTouchBelowWidth = kFormWidth;
// A fingertip's target, both ways (WCAG 2.5.5; Apple's and Android's
// guides ask 44 and 48 points).
inline constexpr int kTouchTargetSize = 44;
// No text smaller: a phone zooms the page into a field whose text is.
inline constexpr int kTouchMinimumFontPixels = 16;
// Between bands, and around them; and the widest the column grows, in
// units of the text size, so that a line of results stays readable.
inline constexpr int kTouchGap = 8;
inline constexpr int kTouchColumnEms = 40;
// An option's mark, and the lines of text, in the larger text.
inline constexpr int kTouchOptionMarkSize = 20;
inline constexpr int kTouchLineHeightPercent = 140;

// What a band holds, from the reader's side.
enum class TouchGroup { Banner, Measurement, Options, Commands, Results };

struct TouchPlace {
  Component component;
  int band;  // top to bottom, from 0
  TouchGroup group;
};

// Every placed control, in visual order: by band, left to right within one.
// Controls inside a panel go with it, in the panel's own order.
std::span<const TouchPlace> TouchArrangement();

// Whether a component of the window lies on the window in the arrangement
// (children of panels follow their panel); the factor fields do not.
bool InTouchArrangement(Component component);

// How many controls share `band`, and the least number of equal columns in
// which every band's controls fit side by side.
int ControlsInBand(int band);
int TouchColumns();

// The least size a control takes to be touched: a fingertip's both ways
// for what takes a tap or the focus; nothing for labels and panels.
Size TouchMinimumSize(Component component);

// The arrangement's tab order, in the shape of TabOrder(): the placed
// controls but the labels in visual order (the banner too, first, for
// where it is a stop), each followed by its children in tab order.
std::vector<Component> TouchTabOrder();

// The result lines as they read: the results' panels in the arrangement's
// order, each one's labels from the top as designed.
std::vector<Component> ResultLines();
bool IsResultLine(Component component);

}  // namespace stelvaro
