#pragma once
// Message boxes: a small modal form with a caption, a text, an optional icon and an OK button,
// or the two buttons of a question.

#include <string_view>

namespace platform::ui {

inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_TYPEMASK = 0x000F;
inline constexpr unsigned MB_ICONHAND = 0x0010;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
inline constexpr unsigned MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_ICONMASK = 0x00F0;
// The second button is the default (Enter), as for a question whose safe answer is no.
inline constexpr unsigned MB_DEFBUTTON2 = 0x0100;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows the box modally, centred on the screen. An OK box returns IDOK however it was closed;
// a question IDYES or IDNO, IDNO also for Escape and for a box closed otherwise.
int message_box(std::string_view text, std::string_view caption, unsigned flags = MB_OK);

} // namespace platform::ui
