// The markup of a paragraph: emphasis, links and literal characters.

#include "platform/help/help_file.h"

#include <charconv>

namespace platform::help {

namespace {

// Adds text to the last run when emphasis and link both match, so "*a**b*" comes out as one bold
// run. Empty text is dropped here, which lets callers flush at each "*" or "[" without checking
// whether anything was collected.
void append_run(std::vector<Run>& runs, std::string text, bool emphasis,
                std::optional<long> link = std::nullopt) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().emphasis == emphasis && runs.back().link == link)
        runs.back().text += text;
    else
        runs.push_back({std::move(text), emphasis, link});
}

// "[text](n)" from the "[" at `i`; `i` ends on the ")".
Run parse_link(std::string_view text, std::size_t& i, bool emphasis) {
    Run link{{}, emphasis, {}};
    std::size_t j = i + 1;
    for (; j < text.size() && text[j] != ']'; ++j) {
        // A backslash takes the next character as it is, so "\]" doesn't end the text. A "*" or
        // "[" inside a link is plain text too.
        if (text[j] == '\\' && j + 1 < text.size()) ++j;
        link.text += text[j];
    }
    if (j >= text.size()) throw HelpFormatError("link \"[\" is not closed");
    if (link.text.empty()) throw HelpFormatError("link without a text");
    const std::string_view rest = text.substr(j + 1);
    const std::size_t close = rest.find(')');
    long context = 0;
    // The missing ")" must be caught here, because the next step uses close as the end of the
    // number.
    if (rest.empty() || rest.front() != '(' || close == std::string_view::npos)
        throw HelpFormatError("link without \"(context number)\"");
    const auto [end, ec] = std::from_chars(rest.data() + 1, rest.data() + close, context);
    // The number has to fill the parentheses exactly: "(12x)" stops short of the ")" and is
    // refused, and "()" has no digits to read.
    if (ec != std::errc() || end != rest.data() + close)
        throw HelpFormatError("link without \"(context number)\"");
    link.link = context;
    // For "[a](12)" j is 2 and close is 3, so i becomes 6, the ")" itself; the caller's ++i then
    // steps past it.
    i = j + 1 + close;
    return link;
}

// Escapes the four characters that parse_markup treats specially. Parentheses need none, as they
// count only straight after a link's "]".
void append_escaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '*' || c == '\\' || c == '[' || c == ']') out += '\\';
        out += c;
    }
}

} // namespace

std::vector<Run> parse_markup(std::string_view text, bool closed_emphasis) {
    std::vector<Run> runs;
    std::string current;
    bool emphasis = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash at the very end has nothing to escape and falls through to the last branch
        // as a literal character.
        if (c == '\\' && i + 1 < text.size()) {
            current += text[++i];
        } else if (c == '*') {
            append_run(runs, std::move(current), emphasis);
            // A moved-from string has no guaranteed content, so it is emptied before it collects
            // again.
            current.clear();
            emphasis = !emphasis;
        } else if (c == '[') {
            append_run(runs, std::move(current), emphasis);
            current.clear();
            Run link = parse_link(text, i, emphasis);
            append_run(runs, std::move(link.text), link.emphasis, link.link);
        } else {
            current += c;
        }
    }
    // Without closed_emphasis an open "*" simply runs to the end of the text.
    if (emphasis && closed_emphasis) throw HelpFormatError("emphasis \"*\" is not closed");
    append_run(runs, std::move(current), emphasis);
    return runs;
}

// Each run opens and closes its own emphasis. Two bold neighbours give "**" between them, which
// parse_markup reads as off and on again with an empty run that it drops.
std::string to_markup(const std::vector<Run>& runs) {
    std::string out;
    for (const Run& r : runs) {
        if (r.emphasis) out += '*';
        if (r.link) out += '[';
        append_escaped(out, r.text);
        if (r.link) out += "](" + std::to_string(*r.link) + ")";
        if (r.emphasis) out += '*';
    }
    return out;
}

} // namespace platform::help
