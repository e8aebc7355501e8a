// Compiles the help text sources into the help file: make_helpfile <output> <source.txt>...
// The sources are taken together in the order given; any fault is reported with its file and
// line, and then no help file is written.

#include "platform/help/help_file.h"
#include "tools/common/output_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

platform::help::HelpFile compile(int count, char** sources) {
    platform::help::HelpFile all;
    for (int i = 0; i < count; ++i) {
        platform::help::HelpFile part =
            platform::help::parse_source(read_all(sources[i]), sources[i]);
        if (!part.title.empty()) {
            if (!all.title.empty())
                throw std::runtime_error(std::string(sources[i]) + ": a second @title");
            all.title = part.title;
        }
        for (auto& t : part.topics) all.topics.push_back(std::move(t));
    }
    platform::help::check_help_file(all);
    return all;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: make_helpfile <output> <source.txt>...\n";
        return 2;
    }
    try {
        const std::string compiled = platform::help::write_compiled(compile(argc - 2, argv + 2));
        if (!tools::write_output("make_helpfile", argv[1], compiled)) return 1;
    } catch (const std::exception& e) {
        std::cerr << "make_helpfile: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
