#pragma once
// Screen metrics, by the desktop's GetSystemMetrics numbers, and the screen size that the
// platform setting asks for.

#include "platform/base/geometry.h"

#include <optional>

namespace platform::ui {

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXSIZE = 30;
inline constexpr int SM_CYSIZE = 31;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXMINTRACK = 34;
inline constexpr int SM_CYMINTRACK = 35;

// The metric's value on the running screen; 0 for an index it does not know.
int get_system_metrics(int index);

// The screen size that the platform setting DNK_SCREEN=WxH asks for, when set and sensible.
std::optional<Size> screen_setting();

} // namespace platform::ui
