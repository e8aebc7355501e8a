// Writes the DENKOMAX.CFG that ships: the built-in defaults, saved at 640 x 480 pixels, so on
// any other screen the game starts with its defaults.

#include "game/model/spielstand.h"
#include "game/settings/einstellungssatz.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_default_config <output file>\n");
        return 2;
    }
    dnk::Spielstand s;
    dnk::Standardeinstellungen(s);
    const dnk::EinstellungsBytes bytes = dnk::SatzKodieren(dnk::SatzAusEinstellungen(s, 640, 480));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_default_config: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
