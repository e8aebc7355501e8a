#include "platform/sound/sound.h"

#include "platform/backend/audio_output.h"

#include <span>

namespace platform::sound {

namespace {

class SilentOutput final : public AudioOutput {
  public:
    void play(const PlayRequest&) override {}
    void stop() override {}
};

std::unique_ptr<AudioOutput>& installed() {
    static std::unique_ptr<AudioOutput> output = std::make_unique<SilentOutput>();
    return output;
}

} // namespace

void set_audio_output(std::unique_ptr<AudioOutput> output) {
    if (!output) output = std::make_unique<SilentOutput>();
    installed() = std::move(output);
}

AudioOutput& audio_output() {
    return *installed();
}

bool play_memory(const void* image, std::size_t size, unsigned flags) {
    if (image == nullptr) {
        audio_output().stop();
        return true;
    }
    const auto* bytes = static_cast<const std::byte*>(image);
    const auto wave =
        (flags & SND_MEMORY) ? parse_wave(std::span(bytes, size)) : std::optional<Wave>{};
    if (!wave) {
        audio_output().stop();
        return false;
    }
    audio_output().play(PlayRequest{bytes, size, flags, *wave});
    return true;
}

void stop() {
    play_memory(nullptr, 0, 0);
}

} // namespace platform::sound
