/*
 * Turns a DOS path into a host path by working on names, so the result need not exist. to_host
 * picks a starting directory from the drive, the leading backslash or the working directory, then
 * pushes and pops the split names on a stack. Only after the dots are resolved is each remaining
 * name looked up on the host for its real spelling.
 */
#include "platform/sys/paths.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/dos_name.h"
#include "platform/sys/drive_map.h"
#include "platform/sys/host_fs.h"

#include <cctype>
#include <vector>

namespace platform::sys {
namespace fs = std::filesystem;

namespace {

// Where a DOS path starts: a drive's host directory and the names already below it.
struct Base {
    fs::path root;
    // Filled beforehand only for a relative path, which lets ".." climb out of the working
    // directory but never past root.
    std::vector<std::string> parts;
};

// Empty pieces are dropped, so leading, trailing and doubled backslashes vanish: "\a\\b\" gives
// "a" and "b".
std::vector<std::string> split(std::string_view rest) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('\\', start);
        if (end == rest.npos) end = rest.size();
        if (end > start) parts.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

fs::path mapped_root(char letter) {
    auto root = drive_root(letter);
    if (!root) throw DosError(dos::PathNotFound);
    return *root;
}

// A relative path continues from the host's working directory, inside the drive holding it.
Base working_directory() {
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (ec) throw DosError(dos::PathNotFound);
    if (auto hit = detail::drive_containing(cwd)) {
        Base base{hit->root, {}};
        for (const auto& part : hit->rest) base.parts.push_back(host_text(part));
        return base;
    }
    Base base{cwd.root_path(), {}};
    for (const auto& part : cwd.relative_path()) base.parts.push_back(host_text(part));
    return base;
}

// True when the first n + 1 names of `parts` on drive `drive` are the directories that the
// program lives in: those are host names, taken as they are whatever characters they hold.
bool program_directory_names(char drive, const std::vector<std::string>& parts, std::size_t n) {
    std::string module;
    try {
        module = dos_directory_of(module_file_name());
    } catch (const DosError&) {
        // Without a DOS form of the program's own path, no name is exempt from the character
        // check.
        return false;
    }
    if (module.size() < 3 || std::toupper(static_cast<unsigned char>(module[0])) !=
                                 std::toupper(static_cast<unsigned char>(drive)))
        return false;
    // "Z:\work\build\" leaves "work" and "build". The executable's own name is already cut off, so
    // n = 2 is out of range and gets no exemption.
    const std::vector<std::string> own = split(std::string_view(module).substr(2));
    if (n >= own.size()) return false;
    for (std::size_t i = 0; i <= n; ++i)
        if (!detail::same_name(own[i], parts[i])) return false;
    return true;
}

} // namespace

fs::path to_host(const std::string& dos_path) {
    std::string_view rest = dos_path;
    Base base;
    const bool has_drive =
        rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]));
    char drive = 0;
    if (has_drive) {
        drive = rest[0];
        base.root = mapped_root(drive);
        rest.remove_prefix(2);
    } else if (rest.starts_with('\\')) {
        drive = 'C'; // the current drive
        base.root = mapped_root(drive);
    } else {
        base = working_directory();
    }

    std::vector<std::string> parts = split(rest);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string& part = parts[i];
        // For a relative path drive is 0, so the exemption cannot apply; names taken from the
        // working directory are already in base and are not checked here.
        if (!detail::valid_dos_name(part, false) &&
            !(drive && program_directory_names(drive, parts, i)))
            throw DosError(dos::PathNotFound);
        if (part == ".") continue;
        if (part == "..") {
            // At the root there is nothing to pop and the ".." is ignored: "C:\..\a" means "C:\a".
            if (!base.parts.empty()) base.parts.pop_back();
            continue;
        }
        base.parts.push_back(part);
    }

    fs::path host = base.root;
    bool exists = true;
    for (const auto& part : base.parts) {
        // Once one name is missing, nothing below it can exist, so later names skip the lookup and
        // keep the case given.
        std::optional<std::string> name = exists ? detail::host_spelling(host, part) : std::nullopt;
        exists = name.has_value();
        host /= host_path(name ? *name : part);
    }
    return host;
}

std::string dos_directory_of(const std::string& dos_path) {
    const auto pos = dos_path.rfind('\\');
    return pos == std::string::npos ? std::string() : dos_path.substr(0, pos + 1);
}

} // namespace platform::sys
