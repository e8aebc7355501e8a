/*
 * Holds the one output that sounds go to, with a silent one in place whenever none is installed,
 * so callers never check for null.
 */
#include "platform/host/audio_output.h"

namespace platform::host {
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
    // The reference ends with the next set_audio_output(), which destroys the old output.
    return *installed();
}

} // namespace platform::host
