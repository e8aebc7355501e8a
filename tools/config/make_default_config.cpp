// Writes the DENKOMAX.CFG that ships: the built-in defaults, saved at 640 x 480 pixels, so on
// any other screen the game starts with its defaults.

#include "game/model/einstellungen.h"
#include "game/settings/einstellungssatz.h"
#include "tools/common/output_file.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_default_config <output file>\n");
        return 2;
    }
    const dnk::EinstellungsBytes bytes =
        dnk::SatzKodieren(dnk::SatzAusEinstellungen(dnk::Standardeinstellungen, 640, 480));
    return tools::write_output("make_default_config", argv[1], bytes) ? 0 : 1;
}
