#pragma once
// Internal: the names of the new files that replacements put beside their targets.

#include <string>
#include <string_view>

namespace platform::sys::detail {

// ".NAME.3f9a0c1e" beside `target`: hidden, and unguessable.
std::string temp_name_for(std::string_view target);

// Whether `name` is one that temp_name_for(target) can give, so that what a killed
// replacement left can be told from anything else in the directory.
bool is_temp_name_for(std::string_view name, std::string_view target);

} // namespace platform::sys::detail
