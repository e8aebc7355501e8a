#pragma once
// The help file: topics with a context number, a title and paragraphs whose words may be
// emphasised. It is written from a text source by the build (tools/helpfile) and read by the
// help engine; both formats are described in FORMAT.md beside this file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::help {

// A stretch of text, emphasised or plain.
struct Run {
    std::string text; // UTF-8
    bool emphasis = false;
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

// Emphasis markup: "*" opens and closes emphasis, "\*" and "\\" are a literal star and
// backslash. Adjacent runs of the same kind are merged; empty runs are dropped.
std::vector<Run> parse_markup(std::string_view text);
std::string to_markup(const std::vector<Run>& runs);

// The source text of one or more files, taken together (see FORMAT.md). `name` is used in the
// messages of errors.
HelpFile parse_source(std::string_view text, std::string_view name);
// Checks what a complete help file must have: a title, topic 0, no context number twice, no
// topic without paragraphs. Throws HelpFormatError.
void check_help_file(const HelpFile& file);

// The compiled file.
std::string write_compiled(const HelpFile& file);
HelpFile read_compiled(std::string_view bytes);

} // namespace platform::help
