/*
 * Plays sounds through the browser page. play() has planar() turn the interleaved integer samples
 * into floats grouped by channel, hands them to the page's script, and suspends the program until
 * the sound ends unless the request is asynchronous.
 */
#include "platform/backend/web/web_audio.h"

#include "platform/sound/sound.h"

#include <cstdint>
#include <emscripten.h>
#include <vector>

namespace platform::backend {

namespace {

// Starts the samples (channel after channel) and returns whether they play.
// clang-format off
EM_JS(int, dnk_play_samples, (const float* samples, int channels, int frames, int rate), {
    const data = HEAPF32.subarray(samples >> 2, (samples >> 2) + channels * frames);
    return Module.dnk.playSamples(data, channels, frames, rate) ? 1 : 0;
});

EM_JS(void, dnk_stop_samples, (), { Module.dnk.stopSamples(); });

// Suspends the program until the page's promise resolves; the browser keeps running meanwhile.
EM_ASYNC_JS(void, dnk_wait_samples, (), { await Module.dnk.samplesEnded(); });
// clang-format on

// The samples as floats in -1..1, one channel after the other.
std::vector<float> planar(const host::Wave& wave) {
    const int channels = wave.format.channels;
    const std::size_t frames = wave.frames();
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(wave.samples.data());
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            float v = 0;
            if (wave.format.bits_per_sample == 8) {
                // Samples of 8 bits are unsigned around 128: 0 gives -1, 128 gives 0 and 255 just
                // under 1.
                v = (static_cast<float>(bytes[f * channels + c]) - 128.0f) / 128.0f;
            } else {
                const std::uint8_t* p = bytes + (f * channels + c) * 2;
                // Any other depth is read as signed 16 bits, low byte first: the bytes 00 80 make
                // -32768 and give -1.
                v = static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f;
            }
            // With 4 frames in stereo, frame 1 of channel 1 moves from index 3 to index 5.
            out[static_cast<std::size_t>(c) * frames + f] = v;
        }
    }
    return out;
}

} // namespace

void WebAudio::play(const host::PlayRequest& request) {
    const host::Wave& wave = request.wave;
    // A wave without frames only silences what is playing.
    if (wave.frames() == 0) {
        stop();
        return;
    }
    const std::vector<float> samples = planar(wave);
    // The script receives a view of this vector's memory, not a copy, and the vector is gone once
    // play() returns.
    const bool playing = dnk_play_samples(samples.data(), wave.format.channels,
                                          static_cast<int>(wave.frames()), wave.format.sample_rate);
    // If nothing started there is no end to wait for.
    if (playing && !(request.flags & sound::SND_ASYNC)) dnk_wait_samples();
}

void WebAudio::stop() {
    dnk_stop_samples();
}

} // namespace platform::backend
