#pragma once
// The keys the host window keeps for itself, apart from SDL: F11 and Alt+Enter switch full
// screen.

namespace platform::backend {

// The host window's own keys. Key codes are the desktop's (platform::ui::keys).
class FullScreenKeys {
  public:
    enum class Action { Pass, Swallow, Toggle };
    // For a key press or release with the shift state (platform::ui::shift flags) held.
    Action filter(bool down, int key, unsigned shift);

  private:
    bool swallow_alt_up_ = false;
    int held_ = 0; // the key of a toggle whose release is still to come
};

} // namespace platform::backend
