#include "game/model/datenpfad.h"

#include "platform/sys/paths.h"

namespace dnk {

std::string Datenpfad(const std::string& datei) {
    return platform::sys::dos_directory_of(platform::sys::module_file_name()) + datei;
}

} // namespace dnk
