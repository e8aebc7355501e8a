#pragma once
// Internal: the copy behind lz_copy, on open files.

#include "platform/sys/file.h"

namespace platform::lz::detail {

// Bytes written, or a negative LZERROR_ code.
long copy_or_expand(sys::File& source, sys::File& target);

// Expands SZDD data; `source` is positioned anywhere. Same result as copy_or_expand.
long expand_szdd(sys::File& source, sys::File& target);

} // namespace platform::lz::detail
