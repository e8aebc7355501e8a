#include "platform/backend/sdl/sdl_audio.h"

#include "platform/backend/sdl/audio_log.h"
#include "platform/sound/sound.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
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

bool plays_as_it_is(const host::WaveFormat& f, const SDL_AudioSpec& device) {
    return sdl_format(f) == device.format && f.sample_rate == device.freq &&
           f.channels == device.channels;
}

} // namespace

std::size_t converted_size_limit(const host::Wave& wave, const SDL_AudioSpec& to) {
    // The frames the rate change makes, and a little for the resampler's edges.
    const std::uint64_t frames = std::uint64_t(wave.frames()) * std::uint64_t(to.freq) /
                                     std::uint64_t(wave.format.sample_rate) +
                                 1024;
    return static_cast<std::size_t>(frames * to.channels * SDL_AUDIO_BITSIZE(to.format) / 8);
}

SDL_AudioSpec device_request(const host::WaveFormat& format) {
    SDL_AudioSpec want{};
    want.freq = format.sample_rate;
    want.format = sdl_format(format);
    want.channels = static_cast<Uint8>(format.channels);
    // About 20 ms a buffer, as 1024 frames are at 44.1 kHz: a sound starts and stops as soon.
    want.samples = 64;
    while (want.samples < 4096 && want.samples * 50 < format.sample_rate) want.samples *= 2;
    return want;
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
    shut_down();
    join_worker();
}

bool SdlAudio::open_device(const host::WaveFormat& format) {
    set_up_audio_log();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_LogDebug(SDL_LOG_CATEGORY_AUDIO, "no sound: %s", SDL_GetError());
        return false;
    }
    // The device takes the sound's own format, and SDL converts what it plays a buffer at a
    // time: the sound is queued as it is, never held whole in the output's format.
    const SDL_AudioSpec want = device_request(format);
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device == 0) {
        SDL_LogDebug(SDL_LOG_CATEGORY_AUDIO, "no sound device: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    const std::lock_guard<std::mutex> guard(lock_);
    device_ = device;
    spec_ = got;
    return true;
}

void SdlAudio::close_device() {
    // A paused device plays silence and costs as much as a playing one: it is closed, and
    // SDL's audio with it, which ends every audio thread.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// With the lock held and the state Closed.
void SdlAudio::start_worker() {
    join_worker(); // the one before has ended: it left the state Closed as its last step
    state_ = State::Opening;
    // An SDL thread, so that SDL releases what it keeps per thread when it ends.
    worker_ = SDL_CreateThread(
        [](void* self) {
            static_cast<SdlAudio*>(self)->run_worker();
            return 0;
        },
        "audio-device", this);
    if (!worker_) {
        state_ = State::Failed;
        pending_.reset();
    }
}

void SdlAudio::join_worker() {
    if (worker_) SDL_WaitThread(std::exchange(worker_, nullptr), nullptr);
}

void SdlAudio::run_worker() {
    std::unique_lock<std::mutex> guard(lock_);
    while (state_ == State::Opening) {
        const host::WaveFormat format = pending_ ? pending_->format : host::WaveFormat{};
        guard.unlock();
        const bool ok = open_device(format);
        guard.lock();
        if (!ok) {
            state_ = State::Failed;
            pending_.reset();
            break;
        }
        state_ = State::Open;
        if (pending_ && !shutting_down_) queue({pending_->format, pending_->samples});
        pending_.reset();
        changed_.notify_all();
        wait_until_idle(guard);
        state_ = State::Closing;
        guard.unlock();
        close_device();
        guard.lock();
        // A sound that came while the device was closing opens it again.
        state_ = pending_ && !shutting_down_ ? State::Opening : State::Closed;
    }
    changed_.notify_all();
}

// With the lock held and the device open: returns once the queue has been dry for as long as
// the device's own buffers take to play out and no sound came meanwhile, or at the shutdown.
void SdlAudio::wait_until_idle(std::unique_lock<std::mutex>& guard) {
    using Clock = std::chrono::steady_clock;
    constexpr auto played_out = std::chrono::milliseconds(250);
    const int bytes_per_second =
        std::max(1, spec_.freq * spec_.channels * SDL_AUDIO_BITSIZE(spec_.format) / 8);
    std::optional<Clock::time_point> dry_since;
    while (!shutting_down_) {
        const Uint32 queued = SDL_GetQueuedAudioSize(device_);
        const Clock::time_point now = Clock::now();
        if (queued > 0)
            dry_since.reset();
        else if (!dry_since)
            dry_since = now;
        if (dry_since && now - *dry_since >= played_out) return;
        const auto wait =
            dry_since
                ? played_out - (now - *dry_since)
                : std::chrono::milliseconds(1 + std::int64_t(queued) * 1000 / bytes_per_second);
        const std::uint64_t sounds = sounds_;
        changed_.wait_for(guard, wait, [&] { return shutting_down_ || sounds_ != sounds; });
    }
}

bool SdlAudio::shut_down() {
    std::unique_lock<std::mutex> guard(lock_);
    shutting_down_ = true;
    pending_.reset();
    if (state_ == State::Open) SDL_ClearQueuedAudio(device_);
    changed_.notify_all();
    // A device being looked for, or one that is open, can take seconds to let go (a sound
    // server plays out what it holds first): the caller is not kept waiting for it.
    if (state_ != State::Closed && state_ != State::Failed) return false;
    guard.unlock();
    join_worker();
    return true;
}

bool SdlAudio::is_open() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return state_ == State::Open;
}

SDL_AudioSpec SdlAudio::device_spec() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return spec_;
}

// With the lock held and the device open.
void SdlAudio::queue(const host::Wave& wave) {
    SDL_ClearQueuedAudio(device_);
    if (plays_as_it_is(wave.format, spec_)) {
        SDL_QueueAudio(device_, wave.samples.data(), static_cast<Uint32>(wave.samples.size()));
    } else {
        // A sound of another format than the one that opened the device.
        const std::vector<Uint8> samples = convert_for_device(wave, spec_);
        if (!samples.empty())
            SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size()));
    }
    ++sounds_;
    changed_.notify_all();
}

void SdlAudio::play(const host::PlayRequest& request) {
    std::unique_lock<std::mutex> guard(lock_);
    if (state_ == State::Failed || shutting_down_) return;
    if (state_ == State::Open) {
        queue(request.wave);
    } else {
        // The image is the caller's only during this call: the worker gets a copy.
        pending_ = Pending{request.wave.format, std::vector<std::byte>(request.wave.samples.begin(),
                                                                       request.wave.samples.end())};
        ++sounds_;
        changed_.notify_all();
        if (state_ == State::Closed) start_worker();
    }
    if (request.flags & sound::SND_ASYNC) return;
    // Played to its end before the call returns.
    while (!shutting_down_ && state_ != State::Failed &&
           (pending_ || (state_ == State::Open && SDL_GetQueuedAudioSize(device_) > 0)))
        changed_.wait_for(guard, std::chrono::milliseconds(5));
}

void SdlAudio::stop() {
    const std::lock_guard<std::mutex> guard(lock_);
    pending_.reset();
    if (state_ == State::Open) SDL_ClearQueuedAudio(device_);
    changed_.notify_all();
}

std::size_t SdlAudio::queued_bytes() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return state_ == State::Open ? SDL_GetQueuedAudioSize(device_) : 0;
}

namespace {

class BorrowedOutput final : public host::AudioOutput {
  public:
    explicit BorrowedOutput(SdlAudio& audio) : audio_(audio) {}
    void play(const host::PlayRequest& request) override { audio_.play(request); }
    void stop() override { audio_.stop(); }

  private:
    SdlAudio& audio_;
};

} // namespace

void install_sdl_audio(SdlAudio& audio) {
    host::set_audio_output(std::make_unique<BorrowedOutput>(audio));
}

} // namespace platform::backend
