#include "platform/backend/sdl/sdl_audio.h"

#include "platform/sound/sound.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::backend {

namespace {

struct StreamDeleter {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
using Stream = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

SDL_AudioFormat sdl_format(const host::WaveFormat& f) {
    return f.bits_per_sample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

} // namespace

std::size_t converted_size_limit(const host::Wave& wave, const SDL_AudioSpec& to) {
    // The frames the rate change makes, and a little for the resampler's edges.
    const std::uint64_t frames = std::uint64_t(wave.frames()) * std::uint64_t(to.freq) /
                                     std::uint64_t(wave.format.sample_rate) +
                                 1024;
    return static_cast<std::size_t>(frames * to.channels * SDL_AUDIO_BITSIZE(to.format) / 8);
}

std::vector<Uint8> convert_for_device(const host::Wave& wave, const SDL_AudioSpec& to) {
    Stream stream(SDL_NewAudioStream(sdl_format(wave.format),
                                     static_cast<Uint8>(wave.format.channels),
                                     wave.format.sample_rate, to.format, to.channels, to.freq));
    if (!stream) return {};
    if (SDL_AudioStreamPut(stream.get(), wave.samples.data(),
                           static_cast<int>(wave.samples.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0)
        return {};
    const int available = SDL_AudioStreamAvailable(stream.get());
    if (available <= 0) return {};
    std::vector<Uint8> out(
        std::min(static_cast<std::size_t>(available), converted_size_limit(wave, to)));
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
    out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return out;
}

SdlAudio::~SdlAudio() {
    wait_for_opener();
    if (state_ != State::Open) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device runs from now on and plays silence while its queue is empty.
    SDL_PauseAudioDevice(device, 0);
    const std::lock_guard<std::mutex> guard(lock_);
    device_ = device;
    spec_ = got;
    return true;
}

void SdlAudio::open_in_background() {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (state_ != State::Closed) return;
        state_ = State::Opening;
    }
    // An SDL thread, so that SDL releases what it keeps per thread when it ends.
    opener_ = SDL_CreateThread(
        [](void* self) {
            static_cast<SdlAudio*>(self)->finish_opening();
            return 0;
        },
        "audio-open", this);
    if (!opener_) finish_opening();
}

void SdlAudio::finish_opening() {
    const bool ok = open_device();
    const std::lock_guard<std::mutex> guard(lock_);
    state_ = ok ? State::Open : State::Failed;
    if (ok && pending_) {
        const host::Wave wave{pending_->format, pending_->samples};
        queue(wave);
    }
    pending_.reset();
}

void SdlAudio::wait_for_opener() {
    if (!opener_) return;
    SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
}

bool SdlAudio::open() {
    std::unique_lock<std::mutex> guard(lock_);
    if (state_ == State::Closed) {
        state_ = State::Failed;
        guard.unlock();
        const bool ok = open_device();
        guard.lock();
        state_ = ok ? State::Open : State::Failed;
    }
    return state_ == State::Open;
}

bool SdlAudio::is_open() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return state_ == State::Open;
}

// With the lock held and the device open.
void SdlAudio::queue(const host::Wave& wave) {
    SDL_ClearQueuedAudio(device_);
    const std::vector<Uint8> samples = convert_for_device(wave, spec_);
    if (!samples.empty())
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size()));
}

void SdlAudio::play(const host::PlayRequest& request) {
    const bool async = request.flags & sound::SND_ASYNC;
    if (async && background_at_first_) open_in_background();
    {
        std::unique_lock<std::mutex> guard(lock_);
        if (state_ == State::Opening && async) {
            // The image is the caller's only during this call: keep the samples.
            pending_ =
                Pending{request.wave.format, std::vector<std::byte>(request.wave.samples.begin(),
                                                                    request.wave.samples.end())};
            return;
        }
    }
    if (!async) wait_for_opener();
    if (!open()) return;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        queue(request.wave);
    }
    if (async) return;
    while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(5);
}

void SdlAudio::stop() {
    const std::lock_guard<std::mutex> guard(lock_);
    pending_.reset();
    if (state_ == State::Open) SDL_ClearQueuedAudio(device_);
}

std::size_t SdlAudio::queued_bytes() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return state_ == State::Open ? SDL_GetQueuedAudioSize(device_) : 0;
}

SdlAudio& install_sdl_audio() {
    auto out = std::make_unique<SdlAudio>();
    SdlAudio& ref = *out;
    host::set_audio_output(std::move(out));
    return ref;
}

} // namespace platform::backend
