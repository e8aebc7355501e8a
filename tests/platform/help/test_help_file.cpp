// The help file's source and compiled formats.

#include "platform/help/help_file.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace platform::help {
namespace {

// Takes help texts through the whole chain: parse_source turns marked-up text into a HelpFile,
// write_compiled turns that into the compiled text, and read_compiled brings it back in the
// language asked for. Equality of whole HelpFile objects is the main check, in one language and
// with German and English in one file. Faults are expected at different stages: bad markup when
// parsing, an incomplete file or a link to no topic in check_help_file and on reading, and a
// mismatched English in check_translation and on reading.
constexpr std::string_view Quelle = R"(# a comment
@title Probe
@topic 0 Erstes Thema
Ein Absatz, der
über zwei Zeilen geht, mit *Betonung* und \*Stern\*.

= Überschrift
- erster Punkt
  geht weiter
- zweiter *Punkt*
@topic 7 Zweites Thema
Nur ein Absatz mit \\ Rückstrich.
)";

TEST(HelpSource, ParagraphsHeadingsBulletsAndEmphasis) {
    const HelpFile f = parse_source(Quelle, "probe.txt");
    EXPECT_EQ(f.title, "Probe");
    ASSERT_EQ(f.topics.size(), 2u);
    const Topic& t = f.topics[0];
    EXPECT_EQ(t.context, 0);
    EXPECT_EQ(t.title, "Erstes Thema");
    ASSERT_EQ(t.paragraphs.size(), 4u);
    // The two source lines become one paragraph joined by a single space. Emphasis starts a run of
    // its own, while the escaped stars stay in the plain run without their backslashes.
    EXPECT_EQ(t.paragraphs[0], (Paragraph{ParagraphKind::Text,
                                          {{"Ein Absatz, der über zwei Zeilen geht, mit ", false},
                                           {"Betonung", true},
                                           {" und *Stern*.", false}}}));
    EXPECT_EQ(t.paragraphs[1], (Paragraph{ParagraphKind::Heading, {{"Überschrift", false}}}));
    // The indented line continues the bullet, again joined by one space. The bullet also ends the
    // heading above it, without a blank line between them.
    EXPECT_EQ(t.paragraphs[2],
              (Paragraph{ParagraphKind::Bullet, {{"erster Punkt geht weiter", false}}}));
    EXPECT_EQ(t.paragraphs[3].runs.back(), (help::Run{"Punkt", true}));
    EXPECT_EQ(f.topics[1].context, 7);
    // The source is a raw string, so it holds two backslashes, which the parser reads as one.
    EXPECT_EQ(f.topics[1].paragraphs[0].runs[0].text, "Nur ein Absatz mit \\ Rückstrich.");
}

TEST(HelpSource, CompiledFileReadsBackTheSame) {
    const HelpFile f = parse_source(Quelle, "probe.txt");
    EXPECT_EQ(read_compiled(write_compiled(f)), f);
    // Markup survives stars and backslashes in plain and emphasised text.
    const std::vector<help::Run> runs{{"a*b\\c ", false}, {"d*e", true}, {" f", false}};
    // Goes from runs to markup and back, so to_markup must escape each star and backslash that is
    // part of the text.
    EXPECT_EQ(parse_markup(to_markup(runs)), runs);
}

TEST(HelpSource, LinksAndKeywords) {
    const HelpFile f = parse_source(R"(@title Probe
@topic 0 Inhalt
@keywords Anfang, Erste Schritte
@keywords Übersicht
- [Das *Brett*](12)
- *fett [verlinkt](3) fett*, \[keine\] Verknüpfung
@topic 12 Brett
Zurück zum [Inhalt](0).
@topic 3 Drei
Text.
)",
                                    "probe.txt");
    ASSERT_EQ(f.topics.size(), 3u);
    const Topic& t = f.topics[0];
    // A second @keywords line adds to the first, and spaces within a keyword stay.
    EXPECT_EQ(t.keywords, (std::vector<std::string>{"Anfang", "Erste Schritte", "Übersicht"}));
    // Stars inside a link's text are plain characters there and do not start emphasis.
    EXPECT_EQ(t.paragraphs[0].runs, (std::vector<help::Run>{{"Das *Brett*", false, 12}}));
    // A link inside emphasis splits it into three runs, all emphasised, with the target 3 on the
    // middle one. The escaped brackets are text and make no link.
    EXPECT_EQ(t.paragraphs[1].runs, (std::vector<help::Run>{{"fett ", true},
                                                            {"verlinkt", true, 3},
                                                            {" fett", true},
                                                            {", [keine] Verknüpfung", false}}));
    // Topic 0 links to topics that come after it, so targets can only be checked once the whole
    // source has been read.
    EXPECT_NO_THROW(check_help_file(f));
    EXPECT_EQ(read_compiled(write_compiled(f)), f);
    const std::vector<help::Run> runs{{"a]b[c", false, 4}, {"[x]", true}};
    EXPECT_EQ(parse_markup(to_markup(runs)), runs);

    HelpFile kaputt = f;
    // The second topic is number 12; its runs are the words before the link, the link and the full
    // stop, so index 1 is the link. Number 99 belongs to no topic.
    kaputt.topics[1].paragraphs[0].runs[1].link = 99;
    try {
        check_help_file(kaputt);
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message is compared too.
        ADD_FAILURE() << "a link to no topic";
    } catch (const HelpFormatError& e) {
        EXPECT_STREQ(e.what(), "topic 12 links to 99, which is not there");
    }
}

TEST(HelpSource, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> faelle[] = {
        {"@title T\nText ohne Thema\n", "x.txt:2: text before the first @topic"},
        {"@title T\n@topic 0 A\nein *offenes Wort\n", "x.txt:3: emphasis"},
        {"@title T\n@topic A\n", "x.txt:2: topic without a context number"},
        {"@title T\n@topic 3\n", "x.txt:2: topic without a title"},
        {"@title T\n@thema 0 A\n", "x.txt:2: unknown directive @thema"},
        {"@title T\n@title U\n", "x.txt:2: a second @title"},
        {"@title T\n@topic 0 A\nein [offener Verweis\n", "x.txt:3: link \"[\" is not closed"},
        {"@title T\n@topic 0 A\n\nein [Verweis](eins)\n", "x.txt:4: link without"},
        {"@title T\n@topic 0 A\n- ein [Verweis] ohne Ziel\n", "x.txt:3: link without"},
        {"@title T\n@keywords A\n", "x.txt:2: @keywords before the first @topic"},
        {"@title T\n@topic 0 A\n@keywords A,,B\n", "x.txt:3: an empty keyword"},
    };
    for (const auto& [text, meldung] : faelle) {
        try {
            parse_source(text, "x.txt");
            ADD_FAILURE() << text;
        } catch (const HelpFormatError& e) {
            // Searching backwards from position 0 can only match at the start, so the result is 0
            // when the message begins with the expected text, whatever follows it.
            EXPECT_EQ(std::string(e.what()).rfind(meldung, 0), 0u) << e.what();
        }
    }
}

TEST(HelpSource, ACompleteFileNeedsTitleTopicZeroAndDistinctNumbers) {
    const char* falsch[] = {
        "@topic 0 A\nText\n",                          // no title
        "@title T\n@topic 1 A\nText\n",                // no topic 0
        "@title T\n@topic 0 A\nText\n@topic 0 B\nX\n", // 0 twice
        "@title T\n@topic 0 A\n@topic 1 B\nX\n",       // topic 0 empty
    };
    for (const char* text : falsch) {
        // Parsing must accept these sources, as an exception here would fail the test; whether the
        // file is complete is decided afterwards.
        const HelpFile f = parse_source(text, "x.txt");
        EXPECT_THROW(check_help_file(f), HelpFormatError) << text;
        EXPECT_THROW(read_compiled(write_compiled(f)), HelpFormatError) << text;
    }
}

TEST(HelpCompiled, DamagedFilesAreRefused) {
    const std::string gut = write_compiled(parse_source(Quelle, "probe.txt"));
    // The second entry keeps everything after the first line break and puts another first line
    // before it, so only the version number differs from a good file. The third loses its closing
    // end record.
    const std::string falsch[] = {
        "",
        "DNKHELP 2\n" + gut.substr(gut.find('\n') + 1),
        gut.substr(0, gut.rfind("end")), // cut off
        gut + "text nachher\n",          // after the end
        "DNKHELP 1\ntitle T\nunbekannt x\nend\n",
        "DNKHELP 1\ntitle T\ntopic 0 A\ntext \xff\nend\n", // not UTF-8
        // A carriage return inside a record, which no writer makes.
        "DNKHELP 1\ntitle T\ntopic 0 A\ntext a\r\r\nend\n",
        "DNKHELP 1\ntitle T\ntopic 0 A\ntext a\x01b\nend\n",
    };
    for (const std::string& f : falsch) EXPECT_THROW(read_compiled(f), HelpFormatError) << f;
}

// The help the build makes, in either language: topic 0 is the contents, with a link to every
// other topic, and every topic has keywords; the English is the same help as the German.
TEST(HelpCompiled, TheBuiltHelpFileOpensAtTopicZeroInBothLanguages) {
    std::ifstream in(DNK_TEST_HELP_FILE, std::ios::binary);
    ASSERT_TRUE(in) << DNK_TEST_HELP_FILE;
    std::ostringstream s;
    s << in.rdbuf();
    // Both languages are read from the same bytes; only the argument differs.
    const HelpFile de = read_compiled(s.str(), Language::German);
    const HelpFile en = read_compiled(s.str(), Language::English);
    EXPECT_EQ(de.find(0)->title, "Willkommen bei Denko Maxidrall");
    EXPECT_EQ(en.find(0)->title, "Welcome to Denko Maxidrall");
    EXPECT_NO_THROW(check_translation(de, en));
    for (const HelpFile& f : {de, en}) {
        EXPECT_EQ(f.title, "Denko Maxidrall");
        ASSERT_NE(f.find(0), nullptr);
        EXPECT_GE(f.topics.size(), 5u);
        // Collects the link targets of topic 0 first, so that each other topic can be looked up
        // below whatever the order of the links.
        std::set<long> linked;
        for (const Paragraph& p : f.find(0)->paragraphs)
            for (const help::Run& r : p.runs)
                if (r.link) linked.insert(*r.link);
        for (const Topic& t : f.topics) {
            // The contents page need not link to itself.
            if (t.context != 0) {
                EXPECT_TRUE(linked.count(t.context)) << t.title;
            }
            EXPECT_FALSE(t.keywords.empty()) << t.title;
        }
    }
}

// Its topics stand in the order 0, 4, 5, with two keywords and links to 4 and then 5 in topic 0.
// The tests of the English below count on these numbers.
constexpr std::string_view Deutsch = R"(@title Probe
@topic 0 Inhalt
@keywords Anfang, Brett
Zum [Brett](4) und [Ende](5).
@topic 4 Brett
Text.
@topic 5 Ende
Zurück zum [Inhalt](0).
)";

// Agrees with the German in topic numbers and their order, number of keywords and link targets;
// the title and the words differ freely.
constexpr std::string_view Englisch = R"(@title Sample
@topic 0 Contents
@keywords Start, Board
To the [board](4) and the [end](5).
@topic 4 Board
Text.
@topic 5 End
Back to the [contents](0).
)";

// One file holds both languages; the engine takes the one the player reads, and a file
// without English answers in German.
TEST(HelpCompiled, TheEnglishTravelsBesideTheGerman) {
    const HelpFile de = parse_source(Deutsch, "de.txt");
    const HelpFile en = parse_source(Englisch, "en.txt");
    // The English is passed by pointer and may be left out, as the call with only the German shows
    // further down.
    const std::string beide = write_compiled(de, &en);
    EXPECT_EQ(read_compiled(beide), de);
    EXPECT_EQ(read_compiled(beide, Language::German), de);
    EXPECT_EQ(read_compiled(beide, Language::English), en);
    EXPECT_EQ(read_compiled(write_compiled(de), Language::English), de);
    // Blank lines after the last record are allowed, unlike the text added in the first case
    // below.
    EXPECT_EQ(read_compiled(beide + "\n\n", Language::English), en);

    // The third case joins a German file, a line for another language and the English records. The
    // 12 skipped characters are the words \"language en\" and their line break.
    const std::string falsch[] = {
        beide + "text nachher\n",
        beide.substr(0, beide.rfind("end")),
        write_compiled(de) + "language fr\n" + beide.substr(beide.find("language en") + 12),
    };
    // No language is named, so the German is asked for, yet damage in the English part must still
    // refuse the file.
    for (const std::string& f : falsch) EXPECT_THROW(read_compiled(f), HelpFormatError) << f;
}

// An English that is not the same help as the German is named by its first topic that differs,
// and a file that carries one is refused.
TEST(HelpCompiled, TheEnglishHasEveryTopicKeywordAndLinkOfTheGerman) {
    const HelpFile de = parse_source(Deutsch, "de.txt");
    // The two are compared position by position. Topic 5 in the place of topic 4 is a fault even
    // though both exist, and the same two links in the other order count as different. For
    // keywords the message gives only their number.
    const struct Fall {
        std::string_view englisch;
        const char* meldung;
    } faelle[] = {
        {"@title S\n@topic 0 C\n@keywords A, B\nTo [b](4) and [e](5).\n@topic 4 B\nT.\n",
         "the English lacks topic 5"},
        {"@title S\n@topic 0 C\n@keywords A, B\nTo [b](4) and [e](5).\n@topic 5 E\n[c](0)\n"
         "@topic 4 B\nT.\n",
         "the English topic 5 stands where the German has topic 4"},
        {"@title S\n@topic 0 C\n@keywords A\nTo [b](4) and [e](5).\n@topic 4 B\nT.\n"
         "@topic 5 E\n[c](0)\n",
         "the English topic 0 has 1 keywords, the German 2"},
        {"@title S\n@topic 0 C\n@keywords A, B\nTo [e](5) and [b](4).\n@topic 4 B\nT.\n"
         "@topic 5 E\n[c](0)\n",
         "the English topic 0 links elsewhere than the German"},
        {"@title S\n@topic 0 C\n@keywords A, B\nTo [b](4) and [e](5).\n@topic 4 B\nT.\n"
         "@topic 5 E\nNo way back.\n",
         "the English topic 5 links elsewhere than the German"},
        {"@title S\n@topic 0 C\n@keywords A, B\nTo [b](4) and [e](5).\n@topic 4 B\nT.\n"
         "@topic 5 E\n[c](0)\n@topic 6 More\nX.\n",
         "the English topic 6 is not in the German"},
    };
    for (const Fall& f : faelle) {
        // Each English text must parse without error, since its only fault is how it differs from
        // the German.
        const HelpFile en = parse_source(f.englisch, "en.txt");
        try {
            check_translation(de, en);
            ADD_FAILURE() << f.meldung;
        } catch (const HelpFormatError& e) {
            EXPECT_STREQ(e.what(), f.meldung);
        }
        // The same mismatch must also be caught when a file with both languages is read, not only
        // by the direct call above.
        EXPECT_THROW(read_compiled(write_compiled(de, &en), Language::English), HelpFormatError)
            << f.meldung;
    }
}

} // namespace
} // namespace platform::help
