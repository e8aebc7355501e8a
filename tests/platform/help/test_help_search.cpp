// "Suchen": the keywords that hold what the reader typed, with links to their topics.

#include "platform/help/help_search.h"

#include <gtest/gtest.h>

namespace platform::help {
namespace {

// The data hold the two cases that need merging: "Farbauswahl" belongs to topics 1 and 2, and
// "Übersicht" appears in topics 0 and 2 in different case.
HelpFile probe() {
    return parse_source(R"(@title Probe
@topic 0 Inhalt
@keywords Übersicht
Text.
@topic 1 Stifte
@keywords Stift, Farbauswahl
Text.
@topic 2 Farben
@keywords Farbauswahl, Farbdialog, ÜBERSICHT
Text.
)",
                        "probe.txt");
}

// A topic's paragraphs as lines: "keyword: title>context, title>context".
std::vector<std::string> lines(const Topic& t) {
    std::vector<std::string> out;
    for (const Paragraph& p : t.paragraphs) {
        std::string line;
        // A link's text is followed by '>' and its target, so "Stifte" linking to topic 1 gives
        // "Stifte>1"; plain runs, such as the separators, go in unchanged.
        for (const Run& r : p.runs)
            line += r.link ? r.text + ">" + std::to_string(*r.link) : r.text;
        out.push_back(line);
    }
    return out;
}

TEST(HelpSearch, KeywordsThatHoldTheQueryLinkToTheirTopics) {
    struct Case {
        const char* query;
        std::vector<std::string> lines;
    };
    // A keyword matches if it contains the query, whatever the case, umlauts included. The empty
    // query matches all keywords and shows their order, with "Übersicht" after "Stift". A merged
    // keyword keeps its first spelling, and a query without matches gives one sentence without
    // links.
    const Case cases[] = {
        {"farb", {"Farbauswahl: Stifte>1, Farben>2", "Farbdialog: Farben>2"}},
        {"übersicht", {"Übersicht: Inhalt>0, Farben>2"}}, // one keyword, whatever its case
        {"STIFT", {"Stift: Stifte>1"}},
        {"",
         {"Farbauswahl: Stifte>1, Farben>2", "Farbdialog: Farben>2", "Stift: Stifte>1",
          "Übersicht: Inhalt>0, Farben>2"}},
        {"Marke", {"Kein Stichwort enthält „Marke“."}},
    };
    const HelpFile f = probe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const Topic t = search_topic(f, c.query);
        EXPECT_EQ(t.context, SearchContext);
        EXPECT_EQ(lines(t), c.lines);
    }
    EXPECT_EQ(search_topic(f, "farb").title, "Suchen: „farb“");
}

} // namespace
} // namespace platform::help
