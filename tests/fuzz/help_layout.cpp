// A topic of DNK.HLP laid out on a page of any size, narrower than an indent or a letter
// included: the layout ends, and every character of the topic is placed once.
// Input: the page's width - 32 and height - 1 in the first two bytes, then the help file.

#include "platform/help/help_layout.h"

#include "fuzz_support.h"
#include "platform/help/help_file.h"

#include <string_view>

namespace {

// The characters that are drawn: blanks are not, nor the bullets the layout adds.
std::size_t inked(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += c != ' ';
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = data[0] - 32, height = data[1] + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    platform::help::HelpFile file;
    try {
        file = platform::help::read_compiled(bytes);
    } catch (const platform::help::HelpFormatError&) {
        return 0;
    }
    for (const auto& topic : file.topics) {
        std::size_t written = inked(topic.title);
        for (const auto& p : topic.paragraphs)
            for (const auto& r : p.runs) written += inked(r.text);
        std::size_t placed = 0;
        const auto pages = platform::help::layout_topic(topic, width, height);
        FUZZ_CHECK(!pages.empty());
        for (const auto& page : pages)
            for (const auto& t : page.items)
                if (t.style != platform::help::Style::Bullet) placed += inked(t.text);
        FUZZ_CHECK(placed == written);
    }
    return 0;
}
