// The game's first frame on the headless desktop, as raw RGB bytes, for the page's test to
// compare the canvas with. desktop_frame <game directory> <out.rgb>

#include "game/files/datenpfad.h"
#include "game/window/programm.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/sys/paths.h"

#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: desktop_frame <game directory> <out.rgb>\n");
        return 2;
    }
    platform::backend::HeadlessSession session({1024, 768});
    platform::backend::install_recording_audio();
    dnk::DatenverzeichnisSetzen(platform::sys::to_dos(argv[1]) + "\\");
    dnk::ProgrammAnlegen();
    session.app().run();
    const platform::gfx::Surface& frame = session.screen().frame();
    std::vector<char> rgb;
    rgb.reserve(frame.pixels().size() * 3);
    for (const platform::gfx::Pixel p : frame.pixels()) {
        rgb.push_back(static_cast<char>(p >> 16));
        rgb.push_back(static_cast<char>(p >> 8));
        rgb.push_back(static_cast<char>(p));
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write(rgb.data(), static_cast<std::streamsize>(rgb.size()));
    return out ? 0 : 1;
}
