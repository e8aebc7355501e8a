#pragma once
// The help engine as a program holds it: one help window for the whole run, made by the first
// request, which shows the topic asked for and is used again for every later request.

#include "platform/ui/window.h"

#include <string>

namespace platform::help {

class HelpWindow;

// Commands of win_help.
inline constexpr unsigned HELP_CONTEXT = 0x0001;  // data: the topic's context number
inline constexpr unsigned HELP_QUIT = 0x0002;     // closes the help window
inline constexpr unsigned HELP_CONTENTS = 0x0003; // the file's first topic

class HelpEngine {
  public:
    // Opens the help file at `dos_path` and carries out the command. A file that is missing,
    // unreadable or not a help file, and a context number the file lacks, are reported in the
    // engine's own message box; then false is returned. `owner` is the asking window.
    bool win_help(ui::Window* owner, const std::string& dos_path, unsigned command,
                  unsigned long data);

    // The help window, once a request has made one; the application owns it.
    HelpWindow* window() const { return window_; }

  private:
    HelpWindow* window_ = nullptr;
};

} // namespace platform::help
