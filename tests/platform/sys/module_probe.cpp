// A program that uses files beside itself the way the game does: it creates one, replaces it,
// reads it back and lists its directory. Exit status 0 when everything worked.

#include "platform/sys/directory.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"
#include "platform/sys/replace_file.h"

#include <cstdio>
#include <string>

int main() {
    namespace sys = platform::sys;
    try {
        const std::string dir = sys::dos_directory_of(sys::module_file_name());
        sys::File f = sys::File::create(dir + "PROBE.DAT");
        f.write("alt", 3);
        f.close();
        const std::string neu = "neu";
        sys::replace_file(dir + "PROBE.DAT", std::as_bytes(std::span(neu.data(), neu.size())));
        sys::File g = sys::File::open(dir + "probe.dat", sys::Access::ReadWrite);
        char back[3] = {};
        g.read_exact(back, 3);
        g.close();
        if (std::string(back, 3) != neu) return 1;
        if (!sys::file_exists(dir + "PROBE.DAT")) return 1;
    } catch (const sys::DosError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
