#pragma once
// The page's sound output: Web Audio. Each image becomes an audio buffer of the page; a new
// sound cuts off the one before, stopping ends it. Browsers let a page sound only after the
// player's first click or key, so until then (and without Web Audio) every sound is silent.

#include "platform/host/audio_output.h"

namespace platform::backend {

class WebAudio final : public host::AudioOutput {
  public:
    void play(const host::PlayRequest& request) override;
    void stop() override;
};

} // namespace platform::backend
