// The help engine on a headless screen: the help window, reused, and its messages.

#include "platform/backend/headless/headless_display.h"
#include "platform/help/help_search.h"
#include "platform/help/help_window.h"
#include "platform/help/win_help.h"
#include "platform/sys/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace platform::help {
namespace {

namespace fs = std::filesystem;

// Each test gets its own 800 by 600 headless session, a new HelpEngine and a temporary directory
// for the help files it writes. A script set on the display answers the engine's modal forms and
// records them in messages, so a test can call win_help directly and check afterwards what was
// shown. Tests that have to type into a dialog replace that script with their own.
class WinHelp_ : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/dnk-help-XXXXXX";
        dir_ = mkdtemp(name);
        main_ = &session.app().create_form<ui::Form>();
        main_->set_caption("Haupt");
        main_->set_bounds(10, 10, 300, 200);
        main_->show();
        // The script may be called without a modal form, hence the null check. For a modal form it
        // stores the caption and then each child's caption after a bar, giving for example
        // "Hilfe|Die Hilfedatei ... kann nicht geöffnet werden.|OK", and presses Return to answer
        // it.
        session.display().set_script([this](const ui::Form* modal) {
            if (modal == nullptr) return;
            messages.push_back(modal->caption());
            for (const auto& c : modal->children()) messages.back() += "|" + c->caption();
            session.display().key(ui::keys::Return);
        });
        // Lets the main form settle before the test body makes its first request.
        session.run_until_idle();
    }
    // Runs before the members are destroyed, so the files go while the help engine and the session
    // still exist.
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the bytes unchanged and returns the path in DOS form, as the tests hand it to
    // win_help. The stream is a temporary that closes at the end of its statement, so the file is
    // complete before the path is returned. A second call with the same name overwrites the file.
    std::string file(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return sys::to_dos(dir_ / name);
    }
    // A help file compiled from its source.
    std::string compiled(const std::string& source) {
        return file("links.hlp", write_compiled(parse_source(source, "links")));
    }
    // Topic 0 grows with extra_paragraphs while topic 4 stays a single short paragraph. The tests
    // that page ask for 30 extra paragraphs and assert the page count they need. The gap between
    // the numbers 0 and 4 is used too: topic 3 serves as the unknown one.
    std::string help_file(int extra_paragraphs = 0) {
        std::string src = "@title Probe\n@topic 0 Anfang\nErster Absatz.\n";
        for (int i = 0; i < extra_paragraphs; ++i)
            src += "\nNoch ein Absatz mit etwas mehr Text, damit die Seite voll wird.\n";
        src += "@topic 4 Weiter\nZweites Thema.\n";
        return file("probe.hlp", write_compiled(parse_source(src, "probe")));
    }

    // Declared before help so that it is destroyed after it; members go in reverse order.
    platform::backend::HeadlessSession session{{800, 600}};
    HelpEngine help;
    // Not owned here: the form is created through the session's application, and the tests pass it
    // to win_help as the calling window.
    ui::Form* main_ = nullptr;
    fs::path dir_;
    std::vector<std::string> messages;
};

TEST_F(WinHelp_, ShowsTheTopicAndReusesItsWindow) {
    const std::string pfad = help_file(30);
    ASSERT_TRUE(help.win_help(main_, pfad, HELP_CONTEXT, 0));
    session.run_until_idle();
    HelpWindow* w = help.window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->caption(), "Hilfe: Probe");
    EXPECT_EQ(w->topic()->context, 0);
    EXPECT_EQ(session.screen().active_form(), w);
    ASSERT_GT(w->page_count(), 1);
    EXPECT_EQ(w->page().items.front().text, "Anfang");
    EXPECT_EQ(w->page_label.caption(), "Seite 1 von " + std::to_string(w->page_count()));
    // The last announcement must begin with the heading and run on through the paragraphs; rfind
    // with position 0 matches only at the very start.
    const std::string gesagt = session.display().announced().back();
    EXPECT_EQ(gesagt.rfind("Anfang Erster Absatz. Noch ein Absatz", 0), 0u) << gesagt;
    EXPECT_NE(gesagt.find(" Seite 1 von "), std::string::npos) << "the page read as it shows";
    // Nothing lies before the first page of the first topic. This is not history_button, which
    // retraces the topics visited.
    EXPECT_FALSE(w->back_button.enabled());

    // Paging on runs into the next topic; asked again, the same window shows topic 0 again.
    for (int i = 0; i < w->page_count(); ++i)
        session.display().click(w->next_button.client_to_screen({5, 5}));
    session.run_until_idle();
    // The loop clicks as often as topic 0 has pages: with three pages, two clicks reach the last
    // page and the third enters topic 4.
    EXPECT_EQ(w->topic()->context, 4);
    ASSERT_TRUE(help.win_help(main_, pfad, HELP_CONTEXT, 0));
    EXPECT_EQ(help.window(), w);
    EXPECT_EQ(w->topic()->context, 0);
    EXPECT_EQ(w->page_index(), 0);

    // Closed, it comes back on the next request; HELP_QUIT closes it.
    session.display().click(w->close_button.client_to_screen({5, 5}));
    session.run_until_idle();
    // Closing only hides the window. The pointer w stays valid, and the next request shows the
    // same object again.
    EXPECT_FALSE(w->visible());
    ASSERT_TRUE(help.win_help(main_, pfad, HELP_CONTEXT, 4));
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->topic()->context, 4);
    EXPECT_EQ(help.window(), w);
    EXPECT_TRUE(help.win_help(main_, pfad, HELP_QUIT, 0));
    EXPECT_FALSE(w->visible());
    // The fixture's script would have recorded a modal form, so an empty list means that no
    // request in this test raised a message.
    EXPECT_TRUE(messages.empty());
    if (const char* shots = std::getenv("DNK_UI_SHOTS")) {
        // HELP_QUIT has just hidden the window, so it has to be asked for again before the picture
        // is taken.
        help.win_help(main_, pfad, HELP_CONTEXT, 0);
        session.run_until_idle();
        session.save_png(std::string(shots) + "/help_window.png");
    }
}

// The screen point of a link's words on the page shown.
ui::Point link_point(const HelpWindow& w, long context) {
    // The first item that carries the link wins, so a topic linked twice on the page gives its
    // first place. The offset of 2 and 3 pixels moves the point from the corner into the words.
    // Without a match the test is marked as failed but goes on with a default point.
    for (const PlacedText& t : w.page().items)
        if (t.link == context) return w.view.client_to_screen({t.x + 2, t.y + 3});
    ADD_FAILURE() << "no link to " << context;
    return {};
}

// Topics 5 and 9 share the keyword "Reihe", so one search finds both, and topic 9 can be reached
// from the contents, from topic 5 and from the search's result.
TEST_F(WinHelp_, LinksContentsBackAndSearchLeadThroughTheTopics) {
    const std::string pfad = compiled(R"(@title Probe
@topic 0 Inhalt
- [Das Brett](5)
- [Die Marken](9)
@topic 5 Das Brett
@keywords Brett, Reihe
Die Reihe wird mit [Marken](9) bewertet.
@topic 9 Die Marken
@keywords Marke, Reihe
Schwarz und weiß.
)");
    ASSERT_TRUE(help.win_help(main_, pfad, HELP_CONTEXT, 0));
    session.run_until_idle();
    HelpWindow& w = *help.window();
    EXPECT_FALSE(w.history_button.enabled());

    // Links from topic to topic; "Zurück" walks the way back.
    session.display().click(link_point(w, 5));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, 5);
    session.display().click(link_point(w, 9));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, 9);
    // The way from 0 over 5 to 9 leaves two entries, 0 and 5; the topic being shown is not
    // counted.
    EXPECT_EQ(w.history_size(), 2u);
    session.display().click(w.history_button.client_to_screen({5, 5}));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, 5);
    session.display().click(w.contents_button.client_to_screen({5, 5}));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, 0);
    // A click beside the links does nothing.
    session.display().click(w.view.client_to_screen({300, 200}));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, 0);

    // "Suchen" asks for a word; the keywords holding it link to their topics.
    session.display().set_script([&](const ui::Form* modal) {
        if (modal == nullptr) return;
        messages.push_back(modal->caption());
        session.display().text("reih");
        session.display().key(ui::keys::Return);
    });
    session.display().click(w.search_button.client_to_screen({5, 5}));
    session.run_until_idle();
    EXPECT_EQ(messages, (std::vector<std::string>{"Suchen"}));
    // The result is shown as a topic of its own, under a reserved context and with the typed word
    // in its title. It therefore enters the history like a topic of the file.
    EXPECT_EQ(w.topic()->context, SearchContext);
    EXPECT_EQ(w.topic()->title, "Suchen: „reih“");
    if (const char* shots = std::getenv("DNK_UI_SHOTS"))
        session.save_png(std::string(shots) + "/help_search.png");
    session.display().click(link_point(w, 9));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, 9);
    session.display().click(w.history_button.client_to_screen({5, 5}));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, SearchContext) << "back to the search's result";

    // Asked again by the program, the window keeps the way back; another file starts anew.
    ASSERT_TRUE(help.win_help(main_, pfad, HELP_CONTEXT, 5));
    EXPECT_TRUE(w.history_button.enabled());
    // help_file writes probe.hlp while the topics so far came from links.hlp; the change of file
    // is what empties the history.
    ASSERT_TRUE(help.win_help(main_, help_file(), HELP_CONTEXT, 0));
    EXPECT_FALSE(w.history_button.enabled());
}

// Whether the view draws the keyboard's focus rectangle beside the link's first box: every
// second pixel of the column left of it dark, the ones between white.
bool framed(HelpWindow& w, const PageLink& link) {
    // Growing the box by one pixel puts r.left in the column beside it. For a box at left 20, top
    // 40 the pixels tested are (19, 41), which must be black, and (19, 42), which must be white; a
    // solid line or an empty margin fails.
    const ui::Rect r = link.boxes.front().inflate(1, 1);
    gfx::Canvas& c = w.view.canvas();
    return c.pixel(r.left, r.top + 2) == gfx::colors::Black &&
           c.pixel(r.left, r.top + 3) == gfx::colors::White;
}

// The window opens on the topic's first link. Tab and Shift+Tab walk the links and the buttons
// in one cycle, the link in a focus rectangle; Enter follows it. The mouse leaves the focus
// where it was.
TEST_F(WinHelp_, TabWalksTheLinksFirstAndEnterFollowsOne) {
    const std::string pfad = compiled(R"(@title Probe
@topic 0 Inhalt
- [Das Brett](5)
- [Die Marken](9)
@topic 5 Das Brett
Die Reihe wird mit [Marken](9) bewertet.
@topic 9 Die Marken
Schwarz und weiß.
)");
    ASSERT_TRUE(help.win_help(main_, pfad, HELP_CONTEXT, 0));
    session.run_until_idle();
    HelpWindow& w = *help.window();
    // Runs to idle after the key, so that focus and drawing are up to date before the checks read
    // pixels from the canvas.
    auto taste = [&](int key, unsigned shift = 0) {
        session.display().key(key, shift);
        session.run_until_idle();
    };
    ASSERT_EQ(w.view.links().size(), 2u);
    const PageLink brett = w.view.links()[0], marken = w.view.links()[1];
    EXPECT_TRUE(w.view.focused()) << "the window opens on the first link";
    EXPECT_EQ(w.view.focused_link(), 0);
    EXPECT_TRUE(framed(w, brett));

    taste(ui::keys::Tab);
    EXPECT_EQ(w.view.focused_link(), 1);
    EXPECT_TRUE(framed(w, marken));
    EXPECT_FALSE(framed(w, brett));
    taste(ui::keys::Tab);
    EXPECT_TRUE(w.contents_button.focused()) << "after the last link, the first button";
    EXPECT_FALSE(framed(w, marken));
    taste(ui::keys::Tab, ui::shift::Shift);
    EXPECT_EQ(w.view.focused_link(), 1) << "back to the last link";
    taste(ui::keys::Tab, ui::shift::Shift);
    // Two presses: the first goes from the second link to the first, the next leaves the links
    // backwards and wraps round to the last button.
    taste(ui::keys::Tab, ui::shift::Shift);
    EXPECT_TRUE(w.close_button.focused()) << "before the first link, the last button";
    taste(ui::keys::Tab);
    EXPECT_EQ(w.view.focused_link(), 0) << "after the last button, the first link";
    taste(ui::keys::Tab);

    taste(ui::keys::Return);
    EXPECT_EQ(w.topic()->context, 9);
    EXPECT_TRUE(w.contents_button.focused()) << "a topic without links gives the focus on";
    // The focus is on the contents button, so Return presses it and topic 0 comes back. The focus
    // stays there, and two Shift+Tab then pass the second link and reach the first, which leads to
    // topic 5.
    taste(ui::keys::Return);
    EXPECT_EQ(w.topic()->context, 0);
    taste(ui::keys::Tab, ui::shift::Shift);
    taste(ui::keys::Tab, ui::shift::Shift);
    taste(ui::keys::Return);
    EXPECT_EQ(w.topic()->context, 5);
    EXPECT_TRUE(w.view.focused());
    EXPECT_TRUE(framed(w, w.view.links()[0])) << "the new page's first link";

    // Topic 5 has a single link, so one Tab already moves on to the contents button, and the link
    // is then followed with the mouse.
    taste(ui::keys::Tab);
    session.display().click(link_point(w, 9));
    session.run_until_idle();
    EXPECT_EQ(w.topic()->context, 9);
    EXPECT_TRUE(w.contents_button.focused()) << "a click leaves the focus";
}

// Page Down and Down, Page Up and Up page through the topic and stop at its ends, Home and End
// go there at once; ">" and "<" are the buttons that page on into the next topic and back.
TEST_F(WinHelp_, PagingKeysStayInTheTopicAndTheBrowseKeysLeaveIt) {
    ASSERT_TRUE(help.win_help(main_, help_file(30), HELP_CONTEXT, 0));
    session.run_until_idle();
    HelpWindow& w = *help.window();
    const int last = w.page_count() - 1;
    // The steps below visit page 2 by its number, so topic 0 needs at least three pages.
    ASSERT_GE(last, 2);
    // One input and the state expected after it. If zeichen is set it is typed as text and key is
    // not sent; otherwise key is pressed.
    struct Schritt {
        int key;
        const char* zeichen;
        long topic;
        int page;
    };
    // Each row starts where the one before it ended, so the order matters. Keys at either end of
    // topic 0 leave the page alone, ">" on its last page opens topic 4 at page 0, and "<" from
    // there returns to the last page of topic 0, not its first.
    const Schritt schritte[] = {
        {ui::keys::Next, nullptr, 0, 1},    {ui::keys::Down, nullptr, 0, 2},
        {ui::keys::Up, nullptr, 0, 1},      {ui::keys::Prior, nullptr, 0, 0},
        {ui::keys::Prior, nullptr, 0, 0},   {ui::keys::End, nullptr, 0, last},
        {ui::keys::Next, nullptr, 0, last}, {ui::keys::Down, nullptr, 0, last},
        {ui::keys::Home, nullptr, 0, 0},    {0, ">", 0, 1},
        {ui::keys::End, nullptr, 0, last},  {0, ">", 4, 0},
        {ui::keys::Next, nullptr, 4, 0},    {0, "<", 0, last},
    };
    for (const Schritt& s : schritte) {
        if (s.zeichen) {
            // Shift arrives as a key press of its own before the character and must not turn a
            // page by itself.
            session.display().key(ui::keys::Shift);
            session.display().text(s.zeichen);
        } else {
            session.display().key(s.key);
        }
        session.run_until_idle();
        EXPECT_EQ(w.topic()->context, s.topic)
            << "after " << (s.zeichen ? s.zeichen : "a key") << " " << s.key;
        EXPECT_EQ(w.page_index(), s.page)
            << "after " << (s.zeichen ? s.zeichen : "a key") << " " << s.key;
    }
    // The label counts from 1 and page_index from 0: with last at 3 it reads "Seite 4 von 4".
    EXPECT_EQ(w.page_label.caption(),
              "Seite " + std::to_string(last + 1) + " von " + std::to_string(last + 1));
}

// A search's list of topics opens with the keyboard on its first entry, which Enter shows.
TEST_F(WinHelp_, TheFoundTopicsOpenOnTheFirstAndEnterShowsIt) {
    const std::string pfad = compiled(R"(@title Probe
@topic 0 Inhalt
Ohne Verweis.
@topic 5 Das Brett
@keywords Brett, Reihe
Das Brett.
@topic 9 Die Marken
@keywords Marke, Reihe
Schwarz und weiß.
)");
    ASSERT_TRUE(help.win_help(main_, pfad, HELP_CONTEXT, 0));
    session.run_until_idle();
    HelpWindow& w = *help.window();
    EXPECT_TRUE(w.contents_button.focused()) << "a topic without links opens on the buttons";
    session.display().set_script([&](const ui::Form* modal) {
        if (modal == nullptr) return;
        session.display().text("reih");
        session.display().key(ui::keys::Return);
    });
    // Alt+S opens the search from the keyboard. The script has to be in place by then, as it types
    // the word and confirms the dialog.
    session.display().key('S', ui::shift::Alt);
    session.run_until_idle();
    ASSERT_EQ(w.topic()->context, SearchContext);
    EXPECT_TRUE(w.view.focused());
    EXPECT_EQ(w.view.focused_link(), 0);
    session.display().key(ui::keys::Return);
    session.run_until_idle();
    // Both topics hold the keyword, and the one that comes first in the file heads the list.
    EXPECT_EQ(w.topic()->context, 5);
}

// "Zurück" comes back to the page that was left, a search's result included, and goes back only
// so far: links in a cycle cannot make the window grow without end.
TEST_F(WinHelp_, TheWayBackReturnsToThePageLeftAndIsBounded) {
    // This test calls the window's own methods instead of sending clicks and keys, and reads the
    // state straight after each call.
    ASSERT_TRUE(help.win_help(main_, help_file(30), HELP_CONTEXT, 0));
    HelpWindow& w = *help.window();
    ASSERT_GT(w.page_count(), 2);
    w.next_page();
    w.next_page();
    w.search("nichts");
    // Follows a link from a result that found nothing, so the first go_back must restore that
    // result and the second the third page of topic 0.
    w.follow_link(4);
    w.go_back();
    EXPECT_EQ(w.topic()->context, SearchContext);
    EXPECT_EQ(w.topic()->title, "Suchen: „nichts“");
    w.go_back();
    EXPECT_EQ(w.topic()->context, 0);
    EXPECT_EQ(w.page_index(), 2);

    // The targets alternate between 4 and 0, and the last one, for i = 299, is 0.
    for (int i = 0; i < 300; ++i) w.follow_link(i % 2 == 0 ? 4 : 0);
    EXPECT_EQ(w.history_size(), HelpWindow::MaxHistory);
    std::size_t steps = 0;
    // The limit on steps ends the loop even if the button never goes off.
    for (; w.history_button.enabled() && steps <= 300; ++steps) w.go_back();
    EXPECT_EQ(steps, HelpWindow::MaxHistory);
    // Each step back swaps 0 and 4, so ending at 0 relies on MaxHistory being even; with an odd
    // value the walk would end at 4.
    EXPECT_EQ(w.topic()->context, 0);
}

// Three requests fail in three ways: a file that does not exist, one whose content is rejected,
// and a good file asked for a topic it lacks. The fixture's script collects one message for each,
// in the order of the calls.
TEST_F(WinHelp_, MissingDamagedAndUnknownGiveTheEnginesMessage) {
    const std::string fehlt = sys::to_dos(dir_) + "\\FEHLT.HLP";
    EXPECT_FALSE(help.win_help(main_, fehlt, HELP_CONTEXT, 0));
    EXPECT_FALSE(help.win_help(main_, file("kaputt.hlp", "DNKHELP 1\ntitle T\n"), HELP_CONTEXT, 0));
    EXPECT_FALSE(help.win_help(main_, help_file(), HELP_CONTEXT, 3));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Hilfe|Die Hilfedatei " + fehlt + " kann nicht geöffnet werden.|OK")
        << messages[0];
    EXPECT_NE(messages[1].find("keine gültige Hilfedatei"), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("kein Thema mit der Nummer 3"), std::string::npos) << messages[2];
    // A failed request creates no window, not even the third, whose file could be read.
    EXPECT_EQ(help.window(), nullptr);
}

} // namespace
} // namespace platform::help
