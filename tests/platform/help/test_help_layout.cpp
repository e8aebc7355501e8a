// Laying out a topic: a word longer than the line is broken at the right edge, nothing of it
// lost, in body text, bullets, links and the search's own pages alike.

#include "platform/help/help_layout.h"
#include "platform/help/help_search.h"

#include <gtest/gtest.h>

namespace platform::help {
namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(HelpLayout, AWordLongerThanTheLineIsBrokenAtTheRightEdge) {
    std::string umlauts;
    for (int i = 0; i < 150; ++i) umlauts += "ä";
    const std::string xs(300, 'x');
    HelpFile file;
    file.title = "Probe";
    file.topics.push_back({0, "Anfang", {"Brett"}, {}});
    file.topics[0].paragraphs = {
        {ParagraphKind::Text, {{"Davor " + xs + " danach.", false}}},
        {ParagraphKind::Bullet, {{"Siehe ", false}, {umlauts, false, 0}, {".", false}}},
    };
    const struct {
        const char* what;
        Topic topic;
        std::string word;
        std::size_t times;
    } cases[] = {
        {"a topic's text", file.topics[0], "x", 300},
        {"a link in a bullet", file.topics[0], "ä", 150},
        {"a search that finds nothing", search_topic(file, xs), "x", 600},
    };
    for (const auto& c : cases) {
        for (const int width : {424, 100}) {
            std::size_t seen = 0;
            for (const Page& page : layout_topic(c.topic, width, 400)) {
                for (const PlacedText& t : page.items) {
                    seen += count(t.text, c.word);
                    EXPECT_LE(t.x + gfx::text_width(font_of(t.style), t.text), width)
                        << c.what << ", " << width << ": " << t.text;
                }
            }
            EXPECT_EQ(seen, c.times) << c.what << ", " << width;
        }
    }
}

} // namespace
} // namespace platform::help
