#pragma once
// The game's icon in the sizes of the desktop's icon theme, compiled in by the build.

#include <cstddef>

namespace progman {

struct IconPicture {
    int pixels; // width and height
    const unsigned char* png;
    std::size_t size;
};

extern const IconPicture game_icon[];
extern const std::size_t game_icon_count;

} // namespace progman
