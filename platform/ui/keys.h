#pragma once
// The keyboard as the window system speaks of it: the desktop's virtual key codes and the shift
// state of mouse and key events.

namespace platform::ui {

// Key codes, the desktop's virtual keys. Letters and digits are their upper-case ASCII codes.
namespace keys {
inline constexpr int Back = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12; // Alt
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int Prior = 0x21;
inline constexpr int Next = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
inline constexpr int F1 = 0x70;
inline constexpr int F2 = 0x71;
inline constexpr int F3 = 0x72;
inline constexpr int F4 = 0x73;
inline constexpr int F10 = 0x79;
inline constexpr int F11 = 0x7A;
inline constexpr int F12 = 0x7B;
} // namespace keys

// Shift state bits of mouse and key events.
namespace shift {
inline constexpr unsigned Shift = 0x01;
inline constexpr unsigned Alt = 0x02;
inline constexpr unsigned Ctrl = 0x04;
inline constexpr unsigned Left = 0x08; // mouse buttons held
inline constexpr unsigned Right = 0x10;
inline constexpr unsigned Middle = 0x20;
inline constexpr unsigned Double = 0x40; // the second press of a double click
} // namespace shift

} // namespace platform::ui
