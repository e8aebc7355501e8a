// POSIX hosts keep no list of installed programs: a program's menu entries are its program
// manager's files.

#include "platform/sys/app_list.h"

#include "platform/sys/dos_error.h"

namespace platform::sys {

bool app_list_available() {
    return false;
}

void register_app(std::string_view, const AppEntry&) {
    throw DosError(dos::InvalidFunction);
}

std::optional<AppEntry> registered_app(std::string_view) {
    return std::nullopt;
}

void unregister_app(std::string_view) {}

std::filesystem::path menu_programs_directory() {
    return {};
}

} // namespace platform::sys
