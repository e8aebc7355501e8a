/*
 * Carries out a program's requests to show or close help, using a single window. A request to show
 * reads the file anew and checks the topic before the window is created or changed, so one that
 * fails leaves the topic being read in place. An unreadable or invalid file or a missing topic is
 * reported in a message box, and the caller gets false.
 */
#include "platform/help/win_help.h"

#include "platform/help/help_window.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "platform/texts/platform_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform::help {

namespace {

using texts::Text;

// A help file larger than this is not one of ours.
constexpr std::int64_t MaxFileSize = 4 * 1024 * 1024;

// The engine's own message box.
void complain(Text message, std::initializer_list<std::string_view> values) {
    ui::message_box(fill(texts::get(message), values), texts::get(Text::HelpEngineTitle),
                    ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

std::optional<HelpFile> load(const std::string& dos_path) {
    std::string bytes;
    try {
        sys::File f = sys::File::open(dos_path, sys::Access::Read);
        // Reads at most one byte more than the limit, which is enough for the check below to
        // recognise a file that is too large without loading all of it.
        bytes.resize(static_cast<std::size_t>(std::min(f.size(), MaxFileSize + 1)));
        f.read_exact(bytes.data(), bytes.size());
    } catch (const sys::DosError&) {
        complain(Text::HelpFileUnreadable, {dos_path});
        return std::nullopt;
    }
    try {
        // A file over the limit and one that read_compiled rejects both end at the same message
        // below.
        if (static_cast<std::int64_t>(bytes.size()) <= MaxFileSize)
            return read_compiled(bytes, language());
    } catch (const HelpFormatError&) {
    }
    complain(Text::HelpFileInvalid, {dos_path});
    return std::nullopt;
}

} // namespace

bool HelpEngine::win_help(ui::Window* /*owner*/, const std::string& dos_path, unsigned command,
                          unsigned long data) {
    // Handled before the file is loaded, so closing does not depend on its being readable. window_
    // is kept for the next request.
    if (command == HELP_QUIT) {
        if (window_) window_->close();
        return true;
    }
    if (command != HELP_CONTEXT && command != HELP_CONTENTS) return false;
    std::optional<HelpFile> file = load(dos_path);
    if (!file) return false;
    const long context =
        command == HELP_CONTENTS ? file->topics.front().context : static_cast<long>(data);
    // Checked before the window is made, so show_topic below finds its topic and its result need
    // not be looked at.
    if (file->find(context) == nullptr) {
        complain(Text::HelpTopicMissing, {dos_path, std::to_string(context)});
        return false;
    }
    if (window_ == nullptr) window_ = &ui::application().create_form<HelpWindow>();
    window_->show_topic(std::move(*file), context);
    if (window_->window_state() == ui::WindowState::Minimized)
        window_->set_window_state(ui::WindowState::Normal);
    window_->show();
    ui::screen().activate(window_);
    return true;
}

} // namespace platform::help
