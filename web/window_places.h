#pragma once
// Where the page puts each control, for every text height it may measure:
// what the page's layout test holds the page to, written by the page
// builder from the same rules the program places the controls with.

#include <string>

namespace stelvaro {

inline constexpr int kFewestTextPixels = 8, kMostTextPixels = 48;

// A JSON object: "controls", one entry per control in creation order, with
// its name, kind, parent (null on the window) and its place relative to its
// parent as [left, top, width, height] for each text height from
// kFewestTextPixels to kMostTextPixels; a label's place is where its caption
// starts, its size being the caption's.
std::string WindowPlacesJson();

}  // namespace stelvaro
