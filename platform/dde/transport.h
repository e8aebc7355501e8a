#pragma once
// Internal: how a client reaches a service on this host (transport_posix.cpp on POSIX hosts,
// transport_win32.cpp on Windows), as a descriptor that closes itself.

#include "platform/dde/unique_fd.h"

#include <string_view>

namespace platform::dde {

// A connection to the service's server of this user, or nothing.
UniqueFd connect_to_service(std::string_view service);

} // namespace platform::dde
