#pragma once
// Breaking a topic into pages of a given size: its title, then its paragraphs word by word,
// emphasised words in bold, links green and underlined, bullets indented. Every topic starts on a
// page of its own.

#include "platform/gfx/font.h"
#include "platform/help/help_file.h"

#include <string>
#include <vector>

namespace platform::help {

// What a piece of text is drawn as.
enum class Style { Title, Heading, Body, Emphasis, Bullet, Link };

struct PlacedText {
    int x = 0, y = 0; // top-left, in the page's coordinates
    std::string text;
    Style style = Style::Body;
    std::optional<long> link; // the topic a click on it shows
};

struct Page {
    std::vector<PlacedText> items;
};

// The font a style is drawn with.
gfx::Font font_of(Style style);

// The link at a point of the page, if any.
std::optional<long> link_at(const Page& page, int x, int y);

// A link as the keyboard walks them: its topic and the boxes of its words, one for each line
// it runs over, in the page's coordinates.
struct PageLink {
    long context = 0;
    std::vector<Rect> boxes;
};
// The page's links in reading order; words that follow each other and lead to one topic are
// one link.
std::vector<PageLink> links_of(const Page& page);

// The words of the page as they read, line after line, the bullets left out.
std::string text_of(const Page& page);

// The topic's pages for a page of `width` x `height` pixels; at least one. A line that is
// higher than the page still gets a page of its own.
std::vector<Page> layout_topic(const Topic& topic, int width, int height);

} // namespace platform::help
