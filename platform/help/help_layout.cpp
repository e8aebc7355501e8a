#include "platform/help/help_layout.h"

#include <algorithm>

namespace platform::help {

namespace {

constexpr int BulletIndent = 16;

struct Word {
    std::string text; // with the blank that follows it, if any
    Style style;
    std::optional<long> link;
};

// The words of a paragraph; a run may end or start inside a word ("*Ich hab's!*,").
std::vector<Word> words_of(const Paragraph& p, Style plain) {
    std::vector<Word> words;
    bool glue = false; // the last word did not end in a blank
    for (const Run& r : p.runs) {
        const Style style = r.link ? Style::Link : r.emphasis ? Style::Emphasis : plain;
        std::size_t i = 0;
        while (i < r.text.size()) {
            std::size_t end = r.text.find(' ', i);
            end = end == std::string::npos ? r.text.size() : end + 1;
            const std::string piece = r.text.substr(i, end - i);
            if (glue && !words.empty() && words.back().style == style &&
                words.back().link == r.link)
                words.back().text += piece;
            else
                words.push_back({piece, style, r.link});
            glue = piece.back() != ' ';
            i = end;
        }
    }
    return words;
}

class Pager {
  public:
    Pager(int width, int height) : width_(width), height_(height) { pages_.emplace_back(); }

    // Lays out words from x0, wrapping at the page's width; a bullet stands before the first
    // line.
    void flow(const std::vector<Word>& words, int x0, bool bullet = false) {
        std::vector<PlacedText> line;
        if (bullet) line.push_back({4, 0, "\u2022", Style::Bullet, {}});
        int x = x0, line_height = 0;
        for (const Word& w : words) {
            const gfx::Font f = font_of(w.style);
            std::string shown = w.text;
            while (!shown.empty() && shown.back() == ' ') shown.pop_back();
            const int visible = gfx::text_width(f, shown);
            if (x > x0 && x + visible > width_) {
                put_line(line, line_height);
                line.clear();
                x = x0;
                line_height = 0;
            }
            line.push_back({x, 0, w.text, w.style, w.link});
            x += gfx::text_width(f, w.text);
            line_height = std::max(line_height, gfx::font_metrics(f).height());
        }
        if (!line.empty()) put_line(line, line_height);
    }

    void gap(int pixels) { y_ += pixels; }
    std::vector<Page> take() { return std::move(pages_); }

  private:
    void put_line(std::vector<PlacedText> line, int height) {
        // The blank at a line's end is not drawn (nor underlined, in a link).
        if (!line.empty())
            while (!line.back().text.empty() && line.back().text.back() == ' ')
                line.back().text.pop_back();
        if (y_ > 0 && y_ + height > height_) {
            pages_.emplace_back();
            y_ = 0;
        }
        for (PlacedText& t : line) {
            t.y = y_;
            pages_.back().items.push_back(std::move(t));
        }
        y_ += height;
    }

    int width_, height_;
    int y_ = 0;
    std::vector<Page> pages_;
};

} // namespace

gfx::Font font_of(Style style) {
    gfx::Font f{"MS Sans Serif", 14, false, false, false, gfx::colors::Black};
    switch (style) {
    case Style::Title:
        f.height = 19;
        f.bold = true;
        f.color = gfx::colors::Navy;
        break;
    case Style::Heading:
        f.height = 15;
        f.bold = true;
        f.color = gfx::colors::Maroon;
        break;
    case Style::Emphasis:
        f.bold = true;
        break;
    case Style::Link:
        f.color = gfx::colors::Green;
        f.underline = true;
        break;
    case Style::Body:
    case Style::Bullet:
        break;
    }
    return f;
}

std::optional<long> link_at(const Page& page, int x, int y) {
    for (const PlacedText& t : page.items) {
        if (!t.link) continue;
        const gfx::Font f = font_of(t.style);
        std::string shown = t.text;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        if (x >= t.x && x < t.x + gfx::text_width(f, shown) && y >= t.y &&
            y < t.y + gfx::font_metrics(f).height())
            return t.link;
    }
    return std::nullopt;
}

std::vector<Page> layout_topic(const Topic& topic, int width, int height) {
    Pager pager(width, height);
    pager.flow(words_of({ParagraphKind::Text, {{topic.title, false}}}, Style::Title), 0);
    const int gap = gfx::font_metrics(font_of(Style::Body)).height() / 2;
    for (const Paragraph& p : topic.paragraphs) {
        pager.gap(p.kind == ParagraphKind::Heading ? 2 * gap : gap);
        switch (p.kind) {
        case ParagraphKind::Heading:
            pager.flow(words_of(p, Style::Heading), 0);
            break;
        case ParagraphKind::Bullet:
            pager.flow(words_of(p, Style::Body), BulletIndent, true);
            break;
        case ParagraphKind::Text:
            pager.flow(words_of(p, Style::Body), 0);
            break;
        }
    }
    return pager.take();
}

} // namespace platform::help
