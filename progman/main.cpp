// progman: the program manager. Serves the DDE service "PROGMAN" for this user and turns its
// groups and items into the desktop's menu entries. It has no window; it ends by itself
// after some seconds without a conversation.
//
//   progman [--idle-seconds=S]     S: how long to wait without a conversation (default 5)

#include "platform/dde/server.h"
#include "platform/dde/service_process.h"
#include "platform/sys/command_line.h"
#include "platform/sys/language.h"
#include "platform/sys/program_names.h"
#include "platform/texts/platform_texts.h"
#include "progman/service.h"
#include "progman/texts.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view idle_option = "--idle-seconds=";

bool parse_idle(int argc, char** argv, std::chrono::milliseconds& idle) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!arg.starts_with(idle_option)) return false;
        char* end = nullptr;
        const double seconds = std::strtod(argv[i] + idle_option.size(), &end);
        if (*end != '\0' || !(seconds >= 0 && seconds <= 3600)) return false;
        idle = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    platform::sys::choose_player_language();
    platform::sys::set_program_names({"Denko Maxidrall", "denko-maxidrall"});
    using progman::Text;
    const platform::sys::ProgramInfo info{progman::text(Text::Description),
                                          progman::text(Text::IdleOption), ""};
    if (const auto code = platform::sys::answer_command_line(argc, argv, info, true)) return *code;
    std::chrono::milliseconds idle{5000};
    if (!parse_idle(argc, argv, idle)) {
        namespace texts = platform::texts;
        const std::string usage =
            platform::fill(progman::text(Text::Usage), {"progman"}) + "\n" +
            platform::fill(texts::get(texts::Text::MoreWithHelp), {"progman"}) + "\n";
        std::fputs(usage.c_str(), stderr);
        return 2;
    }
    if (!platform::dde::become_service_process()) return 1;

    auto started = platform::dde::DdeServer::listen("PROGMAN");
    if (started.status == platform::dde::DdeServer::Status::AlreadyRunning) return 0;
    if (!started.server) return 1;

    platform::dde::DdeServer::Limits limits;
    limits.idle = idle;
    started.server->run(limits, progman::conversations(progman::MenuLocations::from_environment()));
    return 0;
}
