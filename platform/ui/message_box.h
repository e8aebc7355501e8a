#pragma once
// Message boxes: a small modal form with a caption, a text, an optional icon and an OK button.

#include <string_view>

namespace platform::ui {

inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_ICONMASK = 0x00F0;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Shows the box modally, centred on the screen; returns IDOK however it was closed.
int message_box(std::string_view text, std::string_view caption, unsigned flags = MB_OK);

} // namespace platform::ui
