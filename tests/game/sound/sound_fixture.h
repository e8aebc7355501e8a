#pragma once
// The sound bank over a data directory of the test's own, which holds the bank the build made,
// with a fresh bank, a test's clock and the recording audio output installed.

#include "game/sound/soundbank.h"
#include "platform/backend/headless/fake_clock.h"
#include "platform/backend/headless/recording_audio.h"
#include "tests/game/datenordner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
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
    return DateiLesen(std::filesystem::path(DNK_TEST_GAME_DIR) / "sounds.dat");
}
inline std::vector<std::byte> GenerierterIndex() {
    return DateiLesen(std::filesystem::path(DNK_TEST_GAME_DIR) / "sounds.idx");
}

class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner.emplace();
        audio = &platform::backend::install_recording_audio();
    }
    void TearDown() override {
        platform::host::set_audio_output(nullptr);
        ordner.reset();
    }

  public:
    // The game asks for upper-case names; the files have lower-case ones, as built.
    std::filesystem::path dat() const { return ordner->pfad() / "sounds.dat"; }
    std::filesystem::path idx() const { return ordner->pfad() / "sounds.idx"; }

    std::optional<Datenordner> ordner;
    Soundbank bank;
    platform::backend::RecordingAudio* audio = nullptr;
    platform::backend::FakeClock clock;
};

} // namespace dnk::test
