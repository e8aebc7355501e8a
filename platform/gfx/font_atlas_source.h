#pragma once
// Internal: where the glyph atlas comes from on this host.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::gfx::detail {

struct AtlasSource {
    std::string where; // for messages
    std::vector<std::uint8_t> bytes;
};

// The atlas's bytes; none (which decode as a damaged atlas) when it cannot be had.
AtlasSource glyph_atlas_source();

} // namespace platform::gfx::detail
