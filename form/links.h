#pragma once
// The three places the window links to, in one spot.
// https, not http: the update page is where new versions come from, and must
// not be open to tampering on the way.

#include <string_view>

namespace stelvaro {

inline constexpr std::string_view kAuthorMailLink = "mailto:mirdask@stelvaro.org";
inline constexpr std::string_view kHomePageLink = "https://stelvaro.org/";
inline constexpr std::string_view kProductPageLink = "https://stelvaro.org/stelvaro.htm";

}  // namespace stelvaro
