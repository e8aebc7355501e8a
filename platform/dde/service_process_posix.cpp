/*
 * Ignores SIGPIPE, so writing to a closed socket merely returns an error.
 */
#include "platform/dde/service_process.h"

#include <csignal>
#include <unistd.h>

namespace platform::dde {

bool become_service_process() {
    std::signal(SIGPIPE, SIG_IGN);
    return ::chdir("/") == 0;
}

} // namespace platform::dde
