#pragma once
// The page's style for the window's touch arrangement (form/touch_arrangement.h),
// written at build into the style sheet: when it applies, and how it lays
// the controls out. Everything in it comes from the arrangement and the
// window's table; the program asks the same query to know which
// arrangement the reader has.

#include <string>

namespace stelvaro {

// The media query: a screen narrower than the designed window at the
// reader's text size (em in a media query is the browser's default size),
// or a coarse primary pointer.
std::string TouchMediaQuery();

// The rules of the arrangement, inside that query.
std::string TouchStyleSheet();

}  // namespace stelvaro
