#pragma once
// The page's style for the window's touch arrangement (form/touch_arrangement.h),
// written at build into the style sheet: when it applies, and how it lays
// the controls out. Everything in it comes from the arrangement and the
// window's table; the program asks the same query to know which
// arrangement the reader has.

#include <string>
#include <string_view>

namespace stelvaro {

// The media query: a screen narrower than the designed window at the
// reader's text size (em in a media query is the browser's default size),
// or a coarse primary pointer.
std::string TouchMediaQuery();

// The class of the page's root where the designed window would cut text
// at the reader's settings (a text spacing of their own, say): the
// arrangement applies there too, whatever the screen.
inline constexpr std::string_view kFlowingClass = "flowing";

// The rules of the arrangement, inside that query and under that class.
std::string TouchStyleSheet();

}  // namespace stelvaro
