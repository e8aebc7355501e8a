#pragma once
// Internal: the rules for one component of a DOS path.

#include <string_view>

namespace platform::sys::detail {

// False for an empty name or one holding a character DOS forbids in names; * and ? only when
// wildcards are allowed.
bool valid_dos_name(std::string_view name, bool allow_wildcards);
bool has_wildcards(std::string_view name);

// Equal without regard to case, for ASCII and Latin-1 letters (UTF-8 names).
bool same_name(std::string_view a, std::string_view b);

// DOS wildcard match without regard to case: * any run, ? one character; a pattern ending in
// ".*" also matches a name without a dot ("*.*" matches everything), one ending in "." only
// names without a dot.
bool wildcard_match(std::string_view pattern, std::string_view name);

} // namespace platform::sys::detail
