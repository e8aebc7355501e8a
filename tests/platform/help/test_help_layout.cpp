// Laying out a topic: a word longer than the line is broken at the right edge, nothing of it
// lost, in body text, bullets, links and the search's own pages alike; the links as the keyboard
// walks them.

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

// A link is its words that follow each other, one box a line: two links to one topic with text
// between them are two, a link over two lines is one with two boxes.
TEST(HelpLayout, LinksAreWalkedWholeInReadingOrder) {
    Topic topic{0, "Anfang", {}, {}};
    topic.paragraphs = {
        {ParagraphKind::Bullet, {{"Das Brett", false, 5}}},
        {ParagraphKind::Text,
         {{"Erst ", false},
          {"eins", false, 9},
          {" und ", false},
          {"zwei", false, 9},
          {", dann ", false},
          {"ein Verweis mit so vielen Wörtern, dass er nicht auf eine Zeile passt", true, 7},
          {".", false}}},
    };
    const std::vector<Page> pages = layout_topic(topic, 200, 400);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<PageLink> links = links_of(pages[0]);
    ASSERT_EQ(links.size(), 4u);
    const long topics[] = {5, 9, 9, 7};
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i].context, topics[i]) << i;
        ASSERT_FALSE(links[i].boxes.empty()) << i;
        for (const Rect& b : links[i].boxes) {
            EXPECT_EQ(link_at(pages[0], b.left, b.top), topics[i]) << i;
            EXPECT_EQ(link_at(pages[0], b.right - 1, b.bottom - 1), topics[i]) << i;
            EXPECT_NE(link_at(pages[0], b.right, b.top), topics[i]) << i;
        }
    }
    EXPECT_EQ(links[0].boxes.size(), 1u);
    ASSERT_GE(links[3].boxes.size(), 2u);
    EXPECT_GT(links[3].boxes[1].top, links[3].boxes[0].top);
    EXPECT_EQ(links[1].boxes[0].top, links[2].boxes[0].top) << "eins and zwei on one line";
}

} // namespace
} // namespace platform::help
