#include "platform/backend/sdl/sdl_audio.h"

#include "platform/sound/sound.h"

#include <memory>
#include <vector>

namespace platform::backend {

namespace {

struct StreamDeleter {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
using Stream = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

SDL_AudioFormat sdl_format(const sound::WaveFormat& f) {
    return f.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

// The samples of a wave in the device's format, or nothing when SDL cannot convert them.
std::vector<Uint8> convert(const sound::Wave& wave, const SDL_AudioSpec& to) {
    Stream stream(SDL_NewAudioStream(sdl_format(wave.format),
                                     static_cast<Uint8>(wave.format.channels),
                                     wave.format.sample_rate, to.format, to.channels, to.freq));
    if (!stream) return {};
    if (SDL_AudioStreamPut(stream.get(), wave.samples.data(),
                           static_cast<int>(wave.samples.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        return {};
    std::vector<Uint8> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}

} // namespace

SdlAudio::~SdlAudio() {
    if (state_ != State::Open) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (state_ != State::Closed) return state_ == State::Open;
    state_ = State::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device runs from now on and plays silence while its queue is empty.
    SDL_PauseAudioDevice(device_, 0);
    state_ = State::Open;
    return true;
}

void SdlAudio::play(const sound::PlayRequest& request) {
    if (!open()) return;
    SDL_ClearQueuedAudio(device_);
    const std::vector<Uint8> samples = convert(request.wave, spec_);
    if (samples.empty()) return;
    if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0) return;
    if (request.flags & sound::SND_ASYNC) return;
    while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(5);
}

void SdlAudio::stop() {
    if (state_ == State::Open) SDL_ClearQueuedAudio(device_);
}

std::size_t SdlAudio::queued_bytes() const {
    return state_ == State::Open ? SDL_GetQueuedAudioSize(device_) : 0;
}

void install_sdl_audio() {
    sound::set_audio_output(std::make_unique<SdlAudio>());
}

} // namespace platform::backend
