/*
 * Reads help from its text source and converts it to and from the compiled form, a line-based text
 * of one record per line. parse_source joins source lines into paragraphs, while write_compiled
 * and read_compiled handle a German book with an optional English one after it. Paragraph text
 * passes through parse_markup and to_markup on the way in and out. Faults surface as
 * HelpFormatError, with a line number where a single line is to blame. parse_source checks only
 * line by line; the rules for a whole file are in check_help_file, which read_compiled applies to
 * each book it reads.
 */
#include "platform/help/help_file.h"

#include "platform/sys/codepage.h"

#include <charconv>
#include <set>

namespace platform::help {

namespace {

// The first line of a compiled file must equal this exactly, so changing it makes read_compiled
// refuse files written before.
constexpr std::string_view Magic = "DNKHELP 1";

// Splits a text into lines; a "\r" before the line end is dropped.
std::vector<std::string_view> split_lines(std::string_view text) {
    // The lines are views into `text`, which must outlive them. A final line end adds no empty
    // line: "a\n" gives one line, "a\n\n" gives two.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// UTF-8 text without control characters other than the tab: a carriage return or the like
// inside a line could not be written back, nor shown.
bool valid_text(std::string_view s) {
    // The loop has no step of its own: next_utf8 moves i past each character.
    for (std::size_t i = 0; i < s.size();) {
        const auto c = sys::next_utf8(s, i);
        if (!c || (*c < 0x20 && *c != '\t') || *c == 0x7F) return false;
    }
    return true;
}

// Being noreturn lets checked_markup end in a catch block without returning a value. Messages take
// the form "name:12: an empty keyword".
[[noreturn]] void fail(std::string_view name, std::size_t line, std::string_view what) {
    throw HelpFormatError(std::string(name) + ":" + std::to_string(line) + ": " +
                          std::string(what));
}

// "<number> <title>" after a topic keyword.
Topic parse_topic_head(std::string_view rest, std::string_view name, std::size_t line) {
    rest = trim(rest);
    Topic t;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), t.context);
    // The number must end at a space or at the end of the text, so "12a Title" is refused, as is a
    // number too large for a long. "7 Saving" gives context 7 and title "Saving"; "7" alone fails
    // below for want of a title.
    if (ec != std::errc() || (end != rest.data() + rest.size() && *end != ' '))
        fail(name, line, "topic without a context number");
    t.title = std::string(trim(rest.substr(static_cast<std::size_t>(end - rest.data()))));
    if (t.title.empty()) fail(name, line, "topic without a title");
    return t;
}

// Markup of a source line, its faults named by the line.
std::vector<Run> checked_markup(std::string_view text, std::string_view name, std::size_t line) {
    try {
        // A source must close its emphasis within the paragraph; read_book leaves this demand out.
        return parse_markup(text, true);
    } catch (const HelpFormatError& e) {
        fail(name, line, e.what());
    }
}

// "word, word, ..." after a keywords directive.
void add_keywords(Topic& t, std::string_view rest, std::string_view name, std::size_t line) {
    if (rest.empty()) fail(name, line, "@keywords without a keyword");
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view word = trim(rest.substr(0, comma));
        // "disk, , file" fails here. Words are added to those the topic already has, so several
        // @keywords lines add up.
        if (word.empty()) fail(name, line, "an empty keyword");
        t.keywords.emplace_back(word);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

const Topic* HelpFile::find(long context) const {
    // With a number used twice the first topic wins. The pointer leads into `topics` and does not
    // survive a change to that vector.
    for (const Topic& t : topics)
        if (t.context == context) return &t;
    return nullptr;
}

HelpFile parse_source(std::string_view text, std::string_view name) {
    HelpFile file;
    Paragraph* open = nullptr; // the paragraph that a following line continues
    std::string pending;
    std::size_t pending_line = 0;
    // Ends the open paragraph and parses its markup as a whole, so emphasis or a link may run
    // across source lines; a fault is reported at the paragraph's first line. `open` points into a
    // vector, so this must run before a topic or paragraph is appended, which could move the
    // elements.
    auto flush = [&] {
        if (open != nullptr) open->runs = checked_markup(pending, name, pending_line);
        open = nullptr;
        pending.clear();
    };
    const std::vector<std::string_view> lines = split_lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t line_no = n + 1;
        const std::string_view raw = lines[n];
        if (!valid_text(raw)) fail(name, line_no, "not UTF-8 text");
        const std::string_view line = trim(raw);
        // A blank line ends the paragraph, but a "#" line is skipped without ending it, so a
        // comment may stand between two lines of one paragraph.
        if (line.empty() || line.front() == '#') {
            if (line.empty()) flush();
            continue;
        }
        if (line.front() == '@') {
            flush();
            // Without a space, substr takes the whole line as the key and `rest` stays empty,
            // which each known directive then reports in its own words.
            const std::size_t space = line.find(' ');
            const std::string_view key = line.substr(0, space);
            const std::string_view rest =
                space == std::string_view::npos ? std::string_view() : trim(line.substr(space));
            if (key == "@title") {
                if (!file.title.empty()) fail(name, line_no, "a second @title");
                if (rest.empty()) fail(name, line_no, "@title without a text");
                file.title = std::string(rest);
            } else if (key == "@topic") {
                file.topics.push_back(parse_topic_head(rest, name, line_no));
            } else if (key == "@keywords") {
                if (file.topics.empty()) fail(name, line_no, "@keywords before the first @topic");
                add_keywords(file.topics.back(), rest, name, line_no);
            } else {
                fail(name, line_no, "unknown directive " + std::string(key));
            }
            continue;
        }
        if (file.topics.empty()) fail(name, line_no, "text before the first @topic");
        std::vector<Paragraph>& paragraphs = file.topics.back().paragraphs;
        const bool heading = line.front() == '=';
        // The space is required: "-5 degrees" is ordinary text.
        const bool bullet = line.size() >= 2 && line[0] == '-' && line[1] == ' ';
        if (heading || bullet || open == nullptr) {
            flush();
            const ParagraphKind kind = heading  ? ParagraphKind::Heading
                                       : bullet ? ParagraphKind::Bullet
                                                : ParagraphKind::Text;
            paragraphs.push_back({kind, {}});
            open = &paragraphs.back();
            pending_line = line_no;
            pending = std::string(heading || bullet ? trim(line.substr(1)) : line);
            if (pending.empty()) fail(name, line_no, "empty heading or bullet");
            // A heading is one line.
            if (heading) flush();
        } else {
            // Source line breaks become single spaces, since the line was trimmed: "Press" and "
            // Enter" give "Press Enter". Bullets continue this way too, until a blank line, a
            // directive, a heading or another bullet.
            pending += ' ';
            pending += line;
        }
    }
    // The last paragraph may have no blank line after it to end it.
    flush();
    return file;
}

void check_help_file(const HelpFile& file) {
    if (file.title.empty()) throw HelpFormatError("the help file has no @title");
    std::set<long> seen;
    for (const Topic& t : file.topics) {
        if (!seen.insert(t.context).second)
            throw HelpFormatError("context number " + std::to_string(t.context) + " twice");
        if (t.paragraphs.empty())
            throw HelpFormatError("topic " + std::to_string(t.context) + " has no text");
    }
    if (file.find(0) == nullptr) throw HelpFormatError("the help file has no topic 0");
    // Links are checked in a second pass, so a topic may link to one that comes later in the file.
    for (const Topic& t : file.topics)
        for (const Paragraph& p : t.paragraphs)
            for (const Run& r : p.runs)
                if (r.link && file.find(*r.link) == nullptr)
                    throw HelpFormatError("topic " + std::to_string(t.context) + " links to " +
                                          std::to_string(*r.link) + ", which is not there");
}

namespace {

// Order and repeats are kept, so comparing two such lists in check_translation also catches
// swapped links.
std::vector<long> links_of(const Topic& t) {
    std::vector<long> links;
    for (const Paragraph& p : t.paragraphs)
        for (const Run& r : p.runs)
            if (r.link) links.push_back(*r.link);
    return links;
}

// Each title, keyword and paragraph must fit on one line, as read_book takes every line for a
// record. Text from parse_source meets this, because valid_text lets no line break through.
// Keywords and paragraphs carry no topic number; they belong to the last "topic" record above
// them.
void write_book(std::string& out, const HelpFile& file) {
    out += "title " + file.title + "\n";
    for (const Topic& t : file.topics) {
        out += "topic " + std::to_string(t.context) + " " + t.title + "\n";
        for (const std::string& k : t.keywords) out += "keyword " + k + "\n";
        for (const Paragraph& p : t.paragraphs) {
            out += p.kind == ParagraphKind::Heading  ? "heading "
                   : p.kind == ParagraphKind::Bullet ? "bullet "
                                                     : "text ";
            out += to_markup(p.runs) + "\n";
        }
    }
    out += "end\n";
}

// Takes the place of a source's file name in messages about compiled files, as in "help file:3:
// unknown record".
constexpr std::string_view name = "help file";

// The records of one language's help from line `n` up to and including its "end"; `n` is left
// on the line after it.
HelpFile read_book(const std::vector<std::string_view>& lines, std::size_t& n) {
    HelpFile file;
    for (; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (!valid_text(line)) fail(name, n + 1, "not UTF-8 text");
        const std::size_t space = line.find(' ');
        const std::string_view key = line.substr(0, space);
        // Only the one space after the key is removed; further spaces stay part of a title,
        // keyword or paragraph.
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (key == "end") {
            // Moves past "end" before returning, so that read_compiled finds what follows the book
            // at lines[n].
            ++n;
            try {
                // The whole book is needed for this check, as links may point forward. Its faults
                // belong to no single line, so only the name is put in front.
                check_help_file(file);
            } catch (const HelpFormatError& e) {
                throw HelpFormatError(std::string(name) + ": " + e.what());
            }
            return file;
        }
        if (key == "title") {
            file.title = std::string(rest);
        } else if (key == "topic") {
            file.topics.push_back(parse_topic_head(rest, name, n + 1));
        } else if (key == "keyword") {
            if (file.topics.empty() || rest.empty()) fail(name, n + 1, "a misplaced keyword");
            file.topics.back().keywords.emplace_back(rest);
        } else if (key == "text" || key == "heading" || key == "bullet") {
            if (file.topics.empty()) fail(name, n + 1, "a paragraph outside a topic");
            const ParagraphKind kind = key == "heading"  ? ParagraphKind::Heading
                                       : key == "bullet" ? ParagraphKind::Bullet
                                                         : ParagraphKind::Text;
            try {
                file.topics.back().paragraphs.push_back({kind, parse_markup(rest)});
            } catch (const HelpFormatError& e) {
                fail(name, n + 1, e.what());
            }
        } else {
            // Blank lines end up here too, with an empty key; they are accepted only after the
            // last book.
            fail(name, n + 1, "unknown record");
        }
    }
    // Running out of lines before "end" is how a truncated file is noticed.
    throw HelpFormatError("the help file is cut off");
}

// True also when no lines are left. A false result means n is a valid index, which read_compiled
// relies on when it looks at lines[n].
bool blank_from(const std::vector<std::string_view>& lines, std::size_t n) {
    for (; n < lines.size(); ++n)
        if (!lines[n].empty()) return false;
    return true;
}

} // namespace

void check_translation(const HelpFile& german, const HelpFile& english) {
    // Throws on every call, so the code after a call to it runs only if the topics agree so far.
    const auto differs = [](const Topic& t, const std::string& what) {
        throw HelpFormatError("the English topic " + std::to_string(t.context) + " " + what);
    };
    for (std::size_t i = 0; i < german.topics.size(); ++i) {
        const Topic& de = german.topics[i];
        if (i >= english.topics.size())
            throw HelpFormatError("the English lacks topic " + std::to_string(de.context));
        const Topic& en = english.topics[i];
        // Topics are compared by position. With German topics 0, 1, 2 and English 0, 2, the second
        // step reports that English topic 2 stands where the German has topic 1.
        if (en.context != de.context)
            differs(en, "stands where the German has topic " + std::to_string(de.context));
        if (en.keywords.size() != de.keywords.size())
            differs(en, "has " + std::to_string(en.keywords.size()) + " keywords, the German " +
                            std::to_string(de.keywords.size()));
        if (links_of(en) != links_of(de)) differs(en, "links elsewhere than the German");
    }
    // The loop has shown that the English has at least as many topics, so the first surplus one
    // sits at index german.topics.size().
    if (english.topics.size() > german.topics.size())
        differs(english.topics[german.topics.size()], "is not in the German");
}

// Checks neither book: what check_help_file or check_translation would refuse is still written,
// and only read_compiled turns it down. The German comes first and without a language line, so a
// file with one language is simply the first book.
std::string write_compiled(const HelpFile& german, const HelpFile* english) {
    std::string out(Magic);
    out += "\n";
    write_book(out, german);
    if (english) {
        out += "language en\n";
        write_book(out, *english);
    }
    return out;
}

HelpFile read_compiled(std::string_view bytes, Language language) {
    const std::vector<std::string_view> lines = split_lines(bytes);
    // The empty test must come first, as an empty input gives no lines[0].
    if (lines.empty() || lines[0] != Magic) fail(name, 1, "not a compiled help file");
    std::size_t n = 1;
    HelpFile german = read_book(lines, n);
    if (blank_from(lines, n)) return german;
    // The language line must directly follow the German "end"; even a blank line between them is
    // refused.
    if (lines[n] != "language en") fail(name, n + 1, "text after the end");
    ++n;
    // The English is read and compared even when German is asked for, so a fault in it makes the
    // file unreadable in both languages.
    HelpFile english = read_book(lines, n);
    if (!blank_from(lines, n)) fail(name, n + 1, "text after the end");
    try {
        check_translation(german, english);
    } catch (const HelpFormatError& e) {
        throw HelpFormatError(std::string(name) + ": " + e.what());
    }
    return language == Language::English ? english : german;
}

} // namespace platform::help
