#pragma once
// The names under which stelvaro.rc stores the program's resources.

namespace stelvaro {

inline constexpr wchar_t kMainIconName[] = L"MAINICON";  // the application icon
inline constexpr wchar_t kBannerName[] = L"BANNER";      // the banner picture, as a JPEG file

}  // namespace stelvaro
