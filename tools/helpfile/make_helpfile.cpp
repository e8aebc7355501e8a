// Compiles the help text sources into the help file:
//   make_helpfile <output> <source.txt>... [--english <source.txt>...]
// The German sources, and after --english the English ones, are each taken together in the
// order given; the English must be the same help as the German (the same topics, keywords and
// links). Any fault is reported with its file and line, and then no help file is written.

#include "platform/help/help_file.h"
#include "tools/common/output_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

platform::help::HelpFile compile(const std::vector<std::string>& sources) {
    platform::help::HelpFile all;
    for (const std::string& source : sources) {
        platform::help::HelpFile part = platform::help::parse_source(read_all(source), source);
        if (!part.title.empty()) {
            if (!all.title.empty()) throw std::runtime_error(source + ": a second @title");
            all.title = part.title;
        }
        for (auto& t : part.topics) all.topics.push_back(std::move(t));
    }
    platform::help::check_help_file(all);
    return all;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> german, english;
    bool in_english = false;
    for (int i = 2; i < argc; ++i) {
        if (argv[i] == std::string_view("--english"))
            in_english = true;
        else
            (in_english ? english : german).emplace_back(argv[i]);
    }
    if (argc < 3 || german.empty() || (in_english && english.empty())) {
        std::cerr << "usage: make_helpfile <output> <source.txt>... [--english <source.txt>...]\n";
        return 2;
    }
    try {
        const platform::help::HelpFile de = compile(german);
        std::optional<platform::help::HelpFile> en;
        if (in_english) {
            en = compile(english);
            platform::help::check_translation(de, *en);
        }
        const std::string compiled = platform::help::write_compiled(de, en ? &*en : nullptr);
        if (!tools::write_output("make_helpfile", argv[1], compiled)) return 1;
    } catch (const std::exception& e) {
        std::cerr << "make_helpfile: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
