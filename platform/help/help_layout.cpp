#include "platform/help/help_layout.h"

#include "platform/sys/codepage.h"

#include <algorithm>
#include <string_view>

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

// The text without the blanks at its end, which are not drawn at a line's end.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// How many bytes of `text` fit into `width` pixels, cut between characters; at least one
// character, so that even a page narrower than a letter shows everything.
std::size_t fitting_prefix(const gfx::Font& f, std::string_view text, int width) {
    std::size_t fit = 0, i = 0;
    while (i < text.size()) {
        sys::next_utf8(text, i);
        // Measured whole: the pen parts glyphs whose ink would touch, so widths do not add up.
        if (gfx::text_width(f, text.substr(0, i)) > width && fit > 0) break;
        fit = i;
    }
    return fit;
}

class Pager {
  public:
    Pager(int width, int height) : width_(width), height_(height) { pages_.emplace_back(); }

    // Lays out words from x0, wrapping at the page's width; a bullet stands before the first
    // line. A word longer than a whole line is broken at the right edge; on a page narrower
    // than the indent, a line still takes one character.
    void flow(const std::vector<Word>& words, int x0, bool bullet = false) {
        x0_ = x_ = x0;
        line_height_ = 0;
        const int room = std::max(1, width_ - x0_);
        if (bullet) line_.push_back({4, 0, "\u2022", Style::Bullet, {}});
        for (const Word& w : words) {
            const gfx::Font f = font_of(w.style);
            std::string text = w.text;
            while (!trimmed(text).empty() && gfx::text_width(f, trimmed(text)) > room) {
                if (x_ > x0_) end_line();
                const std::size_t cut = fitting_prefix(f, text, room);
                place(f, {text.substr(0, cut), w.style, w.link});
                end_line();
                text.erase(0, cut);
            }
            if (x_ > x0_ && x_ + gfx::text_width(f, trimmed(text)) > width_) end_line();
            place(f, {std::move(text), w.style, w.link});
        }
        if (!line_.empty()) end_line();
    }

    void gap(int pixels) { y_ += pixels; }
    std::vector<Page> take() { return std::move(pages_); }

  private:
    void place(const gfx::Font& f, Word w) {
        line_.push_back({x_, 0, std::move(w.text), w.style, w.link});
        x_ += gfx::text_width(f, line_.back().text);
        line_height_ = std::max(line_height_, gfx::font_metrics(f).height());
    }

    void end_line() {
        put_line(std::move(line_), line_height_);
        line_.clear();
        x_ = x0_;
        line_height_ = 0;
    }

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
    // The line being filled.
    std::vector<PlacedText> line_;
    int x0_ = 0, x_ = 0, line_height_ = 0;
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

namespace {

// Where a piece of text is drawn, its blanks at the end left out.
Rect box_of(const PlacedText& t) {
    const gfx::Font f = font_of(t.style);
    return Rect::from_size(t.x, t.y, gfx::text_width(f, trimmed(t.text)),
                           gfx::font_metrics(f).height());
}

} // namespace

std::optional<long> link_at(const Page& page, int x, int y) {
    for (const PlacedText& t : page.items)
        if (t.link && box_of(t).contains({x, y})) return t.link;
    return std::nullopt;
}

std::vector<PageLink> links_of(const Page& page) {
    std::vector<PageLink> links;
    const PlacedText* before = nullptr;
    for (const PlacedText& t : page.items) {
        if (t.link) {
            const Rect box = box_of(t);
            if (before == nullptr || before->link != t.link)
                links.push_back({*t.link, {box}});
            else if (before->y == t.y)
                links.back().boxes.back() = links.back().boxes.back().unite(box);
            else
                links.back().boxes.push_back(box);
        }
        before = &t;
    }
    return links;
}

std::string text_of(const Page& page) {
    std::string text;
    const PlacedText* before = nullptr;
    for (const PlacedText& t : page.items) {
        if (t.style == Style::Bullet) continue;
        if (before && before->y != t.y && !text.empty() && text.back() != ' ') text += ' ';
        text += t.text;
        before = &t;
    }
    return std::string(trimmed(text));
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
