#pragma once
// What SDL and ALSA have to say about the sound device stays off the console unless asked for
// with DNK_AUDIO_LOG=1: ALSA's library would write its complaints straight to it (a machine
// without a sound card gets eight lines at every start). Both go to SDL's log, as debug
// messages of its audio category, which DNK_AUDIO_LOG shows on standard error.

namespace platform::backend {

// Once for the run, before SDL's audio starts: ALSA's messages, where SDL would load its
// library, go to SDL's log.
void set_up_audio_log();

} // namespace platform::backend
