#pragma once
// What Window::redraw is asked to do, by the flags of the desktop's RedrawWindow.

namespace platform::ui {

inline constexpr unsigned RDW_INVALIDATE = 0x0001;
inline constexpr unsigned RDW_ERASE = 0x0004;
inline constexpr unsigned RDW_FRAME = 0x0400;
inline constexpr unsigned RDW_UPDATENOW = 0x0100;
inline constexpr unsigned RDW_ALLCHILDREN = 0x0080;

} // namespace platform::ui
