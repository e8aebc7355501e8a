#pragma once
// The program manager's commands, turned into the desktop's menu files.
//
//   [CreateGroup("name"[,"file.grp"])]  makes the group's submenu and makes it the active group
//   [ShowGroup("name",n)]                makes an existing group the active one
//   [AddItem("cmdline"[,"title"])]       adds an item to the active group; the command line is
//                                        the DOS path of the program, the title defaults to
//                                        the program's name
//
// Arguments beyond these are accepted and not used. Commands it does not know (DeleteGroup,
// ExitProgman, ...), and known ones whose arguments do not fit, are passed over, and the text
// is answered as not done; a text that does not parse is ignored whole.
// It never runs what it is given: it only writes menu files (on Windows, the Start menu's
// folders and shortcuts).

#include "progman/menu_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progman {

class ProgramManager {
  public:
    explicit ProgramManager(MenuLocations where) : where_(std::move(where)) {}

    // Carries out a command text. False when it was refused whole or one of its commands was
    // not carried out.
    bool execute(std::string_view text);

  private:
    bool create_group(const std::vector<std::string>& args);
    bool show_group(const std::vector<std::string>& args);
    bool add_item(const std::vector<std::string>& args);

    // The host's menu (host_menu_linux.cpp; host_menu_win32.cpp on Windows). Each is
    // false for a name the host cannot take and throws std::system_error or
    // platform::sys::DosError when it cannot write.
    // Makes the group, or brings an existing one up to date.
    bool make_group(const std::string& name);
    bool has_group(const std::string& name) const;
    // The item for the program, a full host path, in the group.
    bool make_item(const std::string& group, const std::filesystem::path& program,
                   const std::string& title);

    MenuLocations where_;
    std::optional<std::string> active_; // the active group's name
};

} // namespace progman
