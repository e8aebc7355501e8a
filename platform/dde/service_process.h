#pragma once
// A service's process: it holds no directory busy (every path it is given is a full one) and
// outlives clients that hang up on it.

namespace platform::dde {

// False when the process could not be set up so.
bool become_service_process();

} // namespace platform::dde
