// dde-execute: sends command texts to a service from a shell, the way a program's
// conversation does.
//
//   dde-execute [--start=PROGRAM] SERVICE TEXT...
//
// PROGRAM is started when no server answers (default: the service name, looked for beside
// this program and on PATH). Each text is sent and its answer awaited. Exit status 0 when the
// service carried out every text, 1 when it refused one, none came or there was no
// conversation; a line on standard error says which.

#include "platform/dde/client.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    int i = 1;
    std::string start;
    constexpr std::string_view start_option = "--start=";
    if (i < argc && std::string_view(argv[i]).starts_with(start_option)) {
        start = argv[i++] + start_option.size();
    }
    if (argc - i < 2) {
        std::fprintf(stderr, "usage: dde-execute [--start=PROGRAM] SERVICE TEXT...\n");
        return 2;
    }
    const std::string service = argv[i++];
    platform::dde::DdeClientConv conv(service, "", start.empty() ? service : start);
    if (!conv.is_open()) {
        std::fprintf(stderr, "dde-execute: no conversation with %s\n", service.c_str());
        return 1;
    }
    using Answer = platform::dde::DdeClientConv::Answer;
    int status = 0;
    for (; i < argc; ++i) {
        const Answer answer = conv.execute_and_wait(argv[i]);
        if (answer == Answer::Done) continue;
        std::fprintf(stderr, "dde-execute: %s: %s\n", argv[i],
                     answer == Answer::Refused ? "refused" : "no answer");
        status = 1;
    }
    return status;
}
