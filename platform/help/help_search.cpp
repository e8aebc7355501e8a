/*
 * Turns a keyword search into an ordinary topic, so that the result is laid out, paged and
 * followed like one read from a file. Query and keywords both pass through fold_case, and a
 * keyword matches when its folded form contains the folded query. Each distinct folded keyword
 * becomes one bullet, whose links carry the context numbers of its topics.
 */
#include "platform/help/help_search.h"

#include "platform/sys/codepage.h"
#include "platform/texts/platform_texts.h"

#include <map>

namespace platform::help {

using texts::Text;

std::string fold_case(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = sys::next_utf8(utf8, i);
        if (!c) continue;
        char32_t ch = *c;
        // A small letter lies 0x20 above its capital here: 0xC4 becomes 0xE4. 0xD7 is the
        // multiplication sign, which has no small form.
        if ((ch >= U'A' && ch <= U'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) ch += 0x20;
        sys::append_utf8(out, ch);
    }
    return out;
}

Topic search_topic(const HelpFile& file, std::string_view query) {
    Topic result;
    result.context = SearchContext;
    const std::string wanted = fold_case(query);
    result.title = wanted.empty() ? std::string(texts::get(Text::SearchAllKeywords))
                                  : fill(texts::get(Text::SearchFor), {query});
    // Keywords in the order of their folded spelling, each with its topics in browse order.
    std::map<std::string, std::pair<std::string, std::vector<const Topic*>>> found;
    for (const Topic& t : file.topics)
        for (const std::string& k : t.keywords) {
            const std::string key = fold_case(k);
            if (key.find(wanted) == std::string::npos) continue;
            auto& [shown, topics] = found[key];
            if (shown.empty()) shown = k;
            // Topics are visited one after another, so looking at the last entry is enough to keep
            // a topic from being listed twice under one key.
            if (topics.empty() || topics.back() != &t) topics.push_back(&t);
        }
    if (found.empty()) {
        result.paragraphs.push_back(
            {ParagraphKind::Text, {{fill(texts::get(Text::SearchFoundNothing), {query}), false}}});
        return result;
    }
    for (const auto& [key, entry] : found) {
        Paragraph p{ParagraphKind::Bullet, {{entry.first + ": ", true}}};
        for (std::size_t i = 0; i < entry.second.size(); ++i) {
            if (i > 0) p.runs.push_back({", ", false});
            p.runs.push_back({entry.second[i]->title, false, entry.second[i]->context});
        }
        result.paragraphs.push_back(std::move(p));
    }
    return result;
}

} // namespace platform::help
