#pragma once
// Menu directories, a drive C: with an awkward host name and a fake game on it, per test.

#include "platform/sys/paths.h"
#include "tests/platform/dde/temp_runtime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace progman::test {

namespace fs = std::filesystem;

class MenuTest : public platform::dde::test::TempRuntime {
  protected:
    void SetUp() override {
        TempRuntime::SetUp();
        drive_c = root / "Spiele \"100%\" $HOME \\ `x` 'ä'";
        fs::create_directories(drive_c);
        keep("DNK_DRIVE_C", drive_c.string());
        keep("XDG_DATA_HOME", (root / "data").string());
        keep("XDG_CONFIG_HOME", (root / "config").string());
        keep("HOME", (root / "home").string());
        platform::sys::reload_drive_map();
    }
    void TearDown() override {
        TempRuntime::TearDown();
        platform::sys::reload_drive_map();
    }

    // A program at drive_c/<dir>/dnk.exe that notes how it was started in "started" beside
    // the place it runs in.
    fs::path fake_game(const std::string& dir) {
        const fs::path program = drive_c / dir / "dnk.exe";
        fs::create_directories(program.parent_path());
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$#\" > started\n";
        fs::permissions(program, fs::perms::owner_all);
        return program;
    }

    fs::path applications() const { return root / "data" / "applications"; }
    fs::path directories() const { return root / "data" / "desktop-directories"; }
    fs::path merged_menus() const { return root / "config" / "menus" / "applications-merged"; }

    // The files of a directory; unless asked, without the hidden temporary ones of a write in
    // progress.
    static std::vector<fs::path> files_in(const fs::path& dir, bool with_hidden = false) {
        std::vector<fs::path> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (with_hidden || e.path().filename().string().front() != '.') out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<fs::path> all_menu_files() const {
        std::vector<fs::path> out;
        for (const auto& dir : {applications(), directories(), merged_menus()}) {
            for (const auto& p : files_in(dir, true)) out.push_back(p);
        }
        return out;
    }

    // The keys of the [Desktop Entry] group, values as written.
    static std::map<std::string, std::string> read_entry(const fs::path& file) {
        std::map<std::string, std::string> keys;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const auto eq = line.find('=');
            if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
        }
        return keys;
    }

    static std::string slurp(const fs::path& file) {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        if (ec) return {};
        std::string content(size, '\0');
        std::ifstream(file).read(content.data(), static_cast<std::streamsize>(content.size()));
        return content;
    }

    // Runs a program with arguments in `cwd`; its exit status, or -1.
    static int run(const std::vector<std::string>& argv, const fs::path& cwd = "/") {
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<char*> args;
            for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            if (::chdir(cwd.c_str()) == 0) ::execvp(args[0], args.data());
            ::_exit(127);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) < 0) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static bool validates(const fs::path& file) {
        return run({DNK_DESKTOP_FILE_VALIDATE, file.string()}) == 0;
    }

    // Whether GLib's launcher loads the entry and starts its program, which then writes
    // `started` within a few seconds: a process of its own, waited for in real time.
    static bool glib_launches(const fs::path& entry, const fs::path& started) {
        fs::remove(started);
        if (run({DNK_GIO, "launch", entry.string()}) != 0) return false;
        // GLib starts the program and returns; the program's two lines come a moment later,
        // and on a busy machine a while later.
        const auto whole = [&] {
            const std::string text = slurp(started);
            return std::count(text.begin(), text.end(), '\n') == 2;
        };
        for (int i = 0; i < 6000 && !whole(); ++i) ::usleep(10000);
        return whole();
    }

    fs::path drive_c;
};

// A value of the string types as a reader sees it.
std::string unescape_value(const std::string& value);

// The arguments of an Exec value as a launcher reads them: the value's escapes first, then the
// quoting. Field codes other than "%%" are not expected and fail.
std::vector<std::string> exec_arguments(const std::string& value);

} // namespace progman::test
