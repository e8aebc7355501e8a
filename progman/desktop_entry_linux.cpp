#include "progman/desktop_entry.h"

namespace progman {

std::string escape_value(std::string_view s) {
    std::string out;
    // Readers drop the spaces in front of a value; a meant one is written as \s.
    if (!s.empty() && s.front() == ' ') {
        out += "\\s";
        s.remove_prefix(1);
    }
    for (char c : s) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string quote_exec_argument(std::string_view arg) {
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    return out + '"';
}

std::string exec_line(const std::filesystem::path& program) {
    const std::string path = program.string();
    // Launchers look for the program under its name as written, "%%" and all, so a program
    // whose path holds a '%' is started through the shell, which gets the path as its $0.
    if (path.find('%') == std::string::npos) return quote_exec_argument(path);
    return "/bin/sh -c " + quote_exec_argument("exec \"$0\"") + " " + quote_exec_argument(path);
}

std::string escape_xml(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

namespace {

// "Key=english" and "Key[de]=german", each a line.
std::string translated_lines(std::string_view key, const Translated& text) {
    return std::string(key) + "=" + escape_value(text.english) + "\n" + std::string(key) +
           "[de]=" + escape_value(text.german) + "\n";
}

} // namespace

std::string application_entry(const Item& item, std::string_view group_category) {
    std::string out = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    // A name stays as it is given, in every language.
    out += translated_lines("Name", {item.title, item.title});
    out += translated_lines("Comment", item.comment);
    out += "Exec=" + escape_value(exec_line(item.program)) + "\n";
    // The game finds its data files beside itself; starting it there keeps other programs'
    // idea of the working directory right too.
    out += "Path=" + escape_value(item.program.parent_path().string()) + "\n";
    out += "Icon=" + escape_value(item.icon) + "\n";
    out += "Terminal=false\n";
    // So that a dock matches the entry with the program's window.
    if (!item.window_class.empty())
        out += "StartupWMClass=" + escape_value(item.window_class) + "\n";
    out += "Categories=Game;LogicGame;" + std::string(group_category) + ";\n";
    return out;
}

std::string directory_entry(std::string_view group_name, const Translated& comment) {
    const std::string name(group_name);
    return "[Desktop Entry]\nType=Directory\nVersion=1.0\n" +
           translated_lines("Name", {name, name}) + translated_lines("Comment", comment) +
           "Icon=applications-games\n";
}

std::string menu_merge_file(std::string_view group_name, std::string_view directory_file,
                            std::string_view group_category) {
    // A menu's name may not hold a slash.
    std::string name(group_name);
    for (char& c : name) {
        if (c == '/') c = '-';
    }
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                      "<Menu>\n"
                      "  <Name>Applications</Name>\n"
                      "  <Menu>\n";
    out += "    <Name>" + escape_xml(name) + "</Name>\n";
    out += "    <Directory>" + escape_xml(directory_file) + "</Directory>\n";
    out += "    <Include>\n";
    out += "      <Category>" + escape_xml(group_category) + "</Category>\n";
    out += "    </Include>\n"
           "  </Menu>\n"
           "</Menu>\n";
    return out;
}

} // namespace progman
