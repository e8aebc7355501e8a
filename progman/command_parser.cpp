/*
 * Reads a command text in one pass: commands() calls command(), which works down through
 * arguments() and argument() to quoted(), and all of them move the shared position pos_ forward,
 * never back. The first mismatch comes up as false or nullopt, and the commands gathered until
 * then are dropped. Quoted text is taken as it is, control characters included, so callers check
 * it with printable_text().
 */
#include "progman/command_parser.h"

#include "platform/sys/codepage.h"

namespace progman {
namespace {

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<std::vector<Command>> commands() {
        std::vector<Command> out;
        skip_space();
        while (!at_end()) {
            auto c = command();
            if (!c) return std::nullopt;
            out.push_back(std::move(*c));
            skip_space();
        }
        return out;
    }

  private:
    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return at_end() ? '\0' : text_[pos_]; }
    bool take(char c) {
        if (at_end() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    static bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    void skip_space() {
        while (!at_end() && space(text_[pos_])) ++pos_;
    }

    std::optional<Command> command() {
        if (!take('[')) return std::nullopt;
        skip_space();
        Command c;
        while (!at_end() && is_name_char(peek())) c.name += text_[pos_++];
        if (c.name.empty()) return std::nullopt;
        skip_space();
        if (take('(')) {
            if (!arguments(c.args)) return std::nullopt;
            skip_space();
        }
        if (!take(']')) return std::nullopt;
        return c;
    }

    static bool is_name_char(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    }

    // After '(' up to and including ')'. "()" has no arguments.
    bool arguments(std::vector<std::string>& args) {
        skip_space();
        // Tested before the loop, because argument() would make one empty argument out of "()".
        if (take(')')) return true;
        for (;;) {
            auto a = argument();
            if (!a) return false;
            args.push_back(std::move(*a));
            skip_space();
            if (take(')')) return true;
            if (!take(',')) return false;
        }
    }

    std::optional<std::string> argument() {
        skip_space();
        if (take('"')) return quoted();
        std::string bare;
        // Stops in front of ',' or ')' and leaves it to arguments(). With nothing before it the
        // argument is empty, so "(a,,b)" gives three.
        while (!at_end() && peek() != ',' && peek() != ')') {
            const char c = text_[pos_++];
            if (c == '"' || c == '(' || c == '[' || c == ']') return std::nullopt;
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed
            // and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20 && !space(c)) return std::nullopt;
            bare += c;
        }
        while (!bare.empty() && space(bare.back())) bare.pop_back();
        return bare;
    }

    // After the opening quote up to and including the closing one.
    std::optional<std::string> quoted() {
        std::string s;
        while (!at_end()) {
            const char c = text_[pos_++];
            // In "a""b" the first quote of the pair is read here and take() uses up the second,
            // giving a"b.
            if (c != '"') {
                s += c;
            } else if (take('"')) {
                s += '"';
            } else {
                return s;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<std::vector<Command>> parse_commands(std::string_view text) {
    return Parser(text).commands();
}

bool printable_text(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = platform::sys::next_utf8(s, i);
        // Also refuses 0x7F and the range 0x80 to 0x9F. An empty text passes, so a caller that
        // needs a name has to test for that itself.
        if (!c || *c < 0x20 || (*c >= 0x7F && *c < 0xA0)) return false;
    }
    return true;
}

} // namespace progman
