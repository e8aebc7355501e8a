#pragma once
// A sound bank in a fresh temporary directory, copied from the one the build generated, with
// a fresh bank, a fake clock and the recording audio output installed.

#include "game/model/datenpfad.h"
#include "game/sound/soundbank.h"
#include "platform/backend/headless/fake_clock.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/host/clock.h"
#include "platform/sys/paths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace dnk::test {

inline std::vector<std::byte> DateiLesen(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = std::byte(chars[i]);
    return bytes;
}

inline void DateiSchreiben(const std::filesystem::path& p, const std::vector<std::byte>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The generated bank, as the build left it in the game directory.
inline std::vector<std::byte> GenerierteDaten() {
    return DateiLesen(DNK_SOUNDS_DAT);
}
inline std::vector<std::byte> GenerierterIndex() {
    return DateiLesen(DNK_SOUNDS_IDX);
}

class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = (std::filesystem::temp_directory_path() / "dnk-sound-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir = std::filesystem::canonical(name);
        // The game asks for upper-case names; the files have lower-case ones, as built.
        DateiSchreiben(dat(), GenerierteDaten());
        DateiSchreiben(idx(), GenerierterIndex());
        DatenverzeichnisSetzen(platform::sys::to_dos(dir) + "\\");
        audio = &platform::backend::install_recording_audio();
        platform::host::set_clock(&clock);
    }

    void TearDown() override {
        platform::host::set_clock(nullptr);
        platform::host::set_audio_output(nullptr);
        DatenverzeichnisSetzen("");
        std::error_code ec;
        for (const auto& p : {dat(), idx()})
            std::filesystem::permissions(p, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }

  public:
    std::filesystem::path dat() const { return dir / "sounds.dat"; }
    std::filesystem::path idx() const { return dir / "sounds.idx"; }

    std::filesystem::path dir;
    Soundbank bank;
    platform::backend::RecordingAudio* audio = nullptr;
    platform::backend::FakeClock clock;
};

} // namespace dnk::test
