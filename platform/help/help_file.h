#pragma once
// The help file: topics with a context number, a title, keywords and paragraphs whose words
// may be emphasised or link to another topic. It is written from a text source by the build
// (tools/helpfile) and read by the help engine; both formats are described in FORMAT.md beside this
// file.

#include "platform/base/text_table.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::help {

// A stretch of text, emphasised or plain, perhaps a link to the topic of a context number.
struct Run {
    Run() = default;
    Run(std::string t, bool e = false, std::optional<long> l = std::nullopt)
        : text(std::move(t)), emphasis(e), link(l) {}
    std::string text; // UTF-8
    bool emphasis = false;
    std::optional<long> link;
    friend bool operator==(const Run&, const Run&) = default;
};

enum class ParagraphKind { Text, Heading, Bullet };

struct Paragraph {
    ParagraphKind kind = ParagraphKind::Text;
    std::vector<Run> runs;
    friend bool operator==(const Paragraph&, const Paragraph&) = default;
};

struct Topic {
    long context = 0;
    std::string title;
    std::vector<std::string> keywords; // what a search finds the topic by
    std::vector<Paragraph> paragraphs;
    friend bool operator==(const Topic&, const Topic&) = default;
};

struct HelpFile {
    std::string title;
    std::vector<Topic> topics; // in browse order
    // The topic with this context number, or nullptr.
    const Topic* find(long context) const;
    friend bool operator==(const HelpFile&, const HelpFile&) = default;
};

// A text that is not a well-formed help source or compiled help file; what() names the line.
class HelpFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Markup: "*" opens and closes emphasis, "[text](n)" is a link to topic n, a backslash makes
// the character after it literal ("\*", "\[", "\]", "\\"). Adjacent runs of the same kind
// are merged; empty runs are dropped. A link that is not of that form throws HelpFormatError.
// With `closed_emphasis`, an emphasis left open throws too.
std::vector<Run> parse_markup(std::string_view text, bool closed_emphasis = false);
std::string to_markup(const std::vector<Run>& runs);

// The source text of one or more files, taken together (see FORMAT.md). `name` is used in the
// messages of errors.
HelpFile parse_source(std::string_view text, std::string_view name);
// Checks what a complete help file must have: a title, topic 0, no context number twice, no
// topic without paragraphs, no link to a topic that is not there. Throws HelpFormatError.
void check_help_file(const HelpFile& file);

// Checks that `english` is the same help as `german` in other words: the same topics under the
// same context numbers in the same order, each with as many keywords and the same links in
// the same order. Throws HelpFormatError naming the first topic that differs.
void check_translation(const HelpFile& german, const HelpFile& english);

// The compiled file: the German help, and the English where the file carries it.
std::string write_compiled(const HelpFile& german, const HelpFile* english = nullptr);
// The help in `language`; a file without English answers in German. A file whose English is
// not the same help as its German is refused.
HelpFile read_compiled(std::string_view bytes, Language language = Language::German);

} // namespace platform::help
