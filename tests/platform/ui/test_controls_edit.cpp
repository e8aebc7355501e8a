/*
 * Tests text editing in two layers. The first works on EditText alone, calling its typing,
 * pasting, selecting and caret moves directly and reading back text and positions. The second puts
 * Edit fields on a headless form and sends keys, text and mouse input as the host would, which
 * adds focus, change notices, the clipboard and the host's selection. There, input is queued, so a
 * test has to call run() before it checks what the input did.
 */
#include "platform/ui/edit_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::ui::EditText;
using Move = EditText::Move;

TEST(EditText, TypingStopsAtTheLimitAndCountsCharactersNotBytes) {
    EditText t;
    t.set_max_length(50);
    EXPECT_TRUE(t.type(std::string(48, 'a')));
    // type() reports whether anything got in, so a partly accepted input still gives true. Below,
    // a full field with nothing selected gives false.
    EXPECT_TRUE(t.type("äöü")); // six bytes, three characters: only two fit
    EXPECT_EQ(t.length(), 50);
    EXPECT_EQ(t.text(), std::string(48, 'a') + "äö");
    EXPECT_FALSE(t.type("x"));
    t.select(0, 1);
    // The selected character goes first, leaving 49 and room for one: "y" enters and "z" is
    // dropped.
    EXPECT_TRUE(t.type("yz")); // replacing one character leaves room for one
    EXPECT_EQ(t.text().substr(0, 2), "ya");
    EXPECT_EQ(t.length(), 50);
}

TEST(EditText, SelectAllThenTypeReplacesTheWholeText) {
    EditText t;
    t.set_text("Vorname Name");
    t.select_all();
    EXPECT_EQ(t.sel_length(), 12);
    t.type("X");
    EXPECT_EQ(t.text(), "X");
    EXPECT_EQ(t.caret(), 1);
    EXPECT_FALSE(t.has_selection());
}

TEST(EditText, OnlyPrintableWindows1252CharactersGetIn) {
    EditText t;
    EXPECT_TRUE(t.type("€"));
    // The check mark has no place in Windows-1252, while the euro sign has one; the tab is in the
    // set but is not printable.
    EXPECT_FALSE(t.type("✓"));
    EXPECT_FALSE(t.type("\t"));
    EXPECT_TRUE(t.type("a✓ß")); // the rest of a mixed input still gets in
    EXPECT_EQ(t.text(), "€aß");
}

TEST(EditText, APasteTakesItsFirstLineAsTypingWould) {
    struct Case {
        const char* clipboard;
        int limit;
        const char* text;
    };
    const Case cases[] = {
        {"C:\\DNK\\", 0, "ab|C:\\DNK\\cd"},
        {"Zeile eins\r\nZeile zwei", 0, "ab|Zeile einscd"},
        {"Maß ✓ €", 0, "ab|Maß  €cd"}, // what typing refuses stays out
        {"\tTab", 0, "ab|Tabcd"},
        {"123456", 8, "ab|123cd"}, // the length limit holds
        {"", 0, "ab|cd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        EditText t;
        // A limit of 0 means no limit, as the cases with longer results show.
        t.set_max_length(c.limit);
        t.set_text("ab|cd");
        // Position 3 lies just behind the bar, and false leaves nothing selected, so the paste
        // inserts between the bar and "cd".
        t.place_caret(3, false);
        t.paste(c.clipboard);
        EXPECT_EQ(t.text(), c.text);
    }
}

TEST(EditText, CaretKeysAndShiftSelection) {
    EditText t;
    t.set_text("abcdef");
    t.move(Move::Home, false);
    t.move(Move::Right, false);
    t.move(Move::Right, true);
    t.move(Move::Right, true);
    // The second argument of move() extends the selection. Home and Right put the caret at 1, and
    // two extending steps select "bc", which erase_forward() then removes as a whole.
    EXPECT_EQ(t.sel_start(), 1);
    EXPECT_EQ(t.sel_length(), 2);
    EXPECT_TRUE(t.erase_forward());
    EXPECT_EQ(t.text(), "adef");
    t.move(Move::End, true);
    EXPECT_EQ(t.sel_length(), 3);
    t.move(Move::Left, false); // collapses to the selection's start
    EXPECT_EQ(t.caret(), 1);
    EXPECT_TRUE(t.backspace());
    // At the start there is nothing in front of the caret, so the call reports false and changes
    // nothing; erase_forward() does the same at the end.
    EXPECT_FALSE(t.backspace());
    EXPECT_EQ(t.text(), "def");
    t.move(Move::End, false);
    EXPECT_FALSE(t.erase_forward());
}

} // namespace

// The edit field on the headless screen: typing, keys and focus.

#include "platform/ui/edit.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class EditField : public UiTest {
  protected:
    // The top is a parameter so that tests with several fields can stack them without overlap,
    // which the mouse tests need.
    Edit& make_edit(Form& f, int top = 10) {
        auto& e = f.add<Edit>();
        e.set_bounds(10, top, 232, 30);
        return e;
    }
};

TEST_F(EditField, NameEntryTypingReplacesTheSelectionAndStopsAtFifty) {
    Form& f = shown_form();
    Edit& e = make_edit(f);
    e.set_max_length(50);
    e.set_text("Alter Name");
    int changes = 0;
    // Attached after set_text, so the count covers what the input does and not the preparation.
    e.on_change = [&](Window&) { ++changes; };
    e.select_all();
    f.set_active_control(&e);
    run();
    input().text("N");
    run();
    EXPECT_EQ(e.text(), "N");
    input().text(std::string(60, 'x'));
    run();
    EXPECT_EQ(e.text(), "N" + std::string(49, 'x'));
    input().key(keys::Home);
    input().key(keys::Right, shift::Shift);
    input().key(keys::Delete);
    input().key(keys::End);
    input().key(keys::Back);
    run();
    EXPECT_EQ(e.text(), std::string(48, 'x'));
    // One for "N", 49 for the x characters that fitted, and two for Delete and Back. Home, End and
    // the selecting step change no text and must not be counted.
    EXPECT_EQ(changes, 1 + 49 + 2) << "one change a character that got in, none for the rest";
}

TEST_F(EditField, OnlyWindows1252CharactersAndNothingWhenReadOnly) {
    Form& f = shown_form();
    Edit& e = make_edit(f);
    f.set_active_control(&e);
    run();
    input().text("5 €");
    input().text("✓");
    input().text("ä");
    run();
    EXPECT_EQ(e.text(), "5 €ä");

    e.set_read_only(true);
    input().text("x");
    input().key(keys::Back);
    input().key(keys::Home);
    input().key(keys::Delete);
    run();
    EXPECT_EQ(e.text(), "5 €ä");
    EXPECT_EQ(e.caret(), 0) << "the caret still moves";
}

TEST_F(EditField, CutCopyAndPasteGoThroughTheHostsClipboard) {
    Form& f = shown_form();
    Edit& e = make_edit(f);
    Edit& zahl = make_edit(f, 50);
    zahl.numbers_only = true;
    e.set_text("C:\\DNK");
    f.set_active_control(&e);
    run();
    // Both key sets of the desktop: Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+Ins, Shift+Del, Shift+Ins.
    input().key('C', shift::Ctrl); // the focus selected the whole text
    run();
    EXPECT_EQ(input().clipboard_text(), "C:\\DNK");
    // End drops the selection made by the focus, so the two steps to the left select exactly "NK".
    input().key(keys::End);
    input().key(keys::Left, shift::Shift);
    input().key(keys::Left, shift::Shift);
    input().key(keys::Delete, shift::Shift);
    run();
    EXPECT_EQ(input().clipboard_text(), "NK");
    EXPECT_EQ(e.text(), "C:\\D");
    // The first paste leaves the caret behind the inserted text, so the second one appends to it.
    input().key(keys::Insert, shift::Shift);
    input().key(keys::Insert, shift::Shift);
    run();
    EXPECT_EQ(e.text(), "C:\\DNKNK");
    input().key(keys::Home, shift::Shift);
    input().key('X', shift::Ctrl);
    run();
    EXPECT_EQ(e.text(), "");
    // Combines two paste rules: the check mark is refused and the text ends at the line break,
    // leaving "AB".
    input().set_clipboard_text("A✓B\nC");
    input().key('V', shift::Ctrl);
    run();
    EXPECT_EQ(e.text(), "AB");

    // A field for numbers takes the digits only; a read-only one copies but keeps its text.
    f.set_active_control(&zahl);
    input().set_clipboard_text("12 Reihen, 4");
    input().key('V', shift::Ctrl);
    run();
    EXPECT_EQ(zahl.text(), "124");
    e.set_read_only(true);
    f.set_active_control(&e);
    // Shift+Left selects "B". The clipboard still held the text with digits, so finding "B" there
    // proves the copy, while cut and paste must leave "AB" as it is.
    input().key(keys::End);
    input().key(keys::Left, shift::Shift);
    input().key(keys::Insert, shift::Ctrl);
    input().key('X', shift::Ctrl);
    input().key('V', shift::Ctrl);
    run();
    EXPECT_EQ(input().clipboard_text(), "B");
    EXPECT_EQ(e.text(), "AB");
}

// Ctrl+A selects all; what the user selects, by keys or by the mouse, is offered as the host's
// selection, and a middle click pastes that where it points.
TEST_F(EditField, SelectedTextIsTheHostsSelectionAndAMiddleClickPastesIt) {
    Form& f = shown_form();
    Edit& e = make_edit(f);
    Edit& zahl = make_edit(f, 50);
    zahl.numbers_only = true;
    e.set_text("C:\\SPIELE");
    f.set_active_control(&e);
    run();
    // Clears the selection that came with the focus, so that the one checked next is the work of
    // Ctrl+A.
    input().key(keys::End);
    input().key('A', shift::Ctrl);
    run();
    EXPECT_EQ(e.sel_length(), 9);
    EXPECT_EQ(input().selection_text(), "C:\\SPIELE");
    EXPECT_EQ(input().clipboard_text(), "") << "the clipboard stays the user's";

    input().key(keys::Home);
    input().key(keys::Right, shift::Shift);
    input().key(keys::Right, shift::Shift);
    run();
    EXPECT_EQ(input().selection_text(), "C:");
    // Dragged over "SPIELE" with the mouse.
    const int from = 1 + text_width(e.font(), "C:\\") + 2;
    input().mouse_down(at(e, from + 1, 10));
    input().move(at(e, 200, 10));
    input().mouse_up(at(e, 200, 10));
    run();
    EXPECT_EQ(input().selection_text(), "SPIELE");

    // Pasted at the pointer, into the other field, which takes its digits only.
    input().set_selection_text("Reihe 12");
    zahl.set_text("34");
    // Aims between "3" and "4". The pasted "Reihe 12" is reduced to "12", giving "3124"; had the
    // new focus selected the text, the "34" would have been replaced.
    const int between = 1 + text_width(zahl.font(), "3") + 2;
    input().click(at(zahl, between, 10), MouseButton::Middle);
    run();
    EXPECT_TRUE(zahl.focused());
    EXPECT_EQ(zahl.text(), "3124");
    zahl.set_read_only(true);
    input().click(at(zahl, between, 10), MouseButton::Middle);
    run();
    EXPECT_EQ(zahl.text(), "3124");
}

TEST_F(EditField, TabSkipsAFieldWithoutTabStopAndKeyboardFocusSelectsAll) {
    Form& f = shown_form();
    Edit& first = make_edit(f, 10);
    Edit& skipped = make_edit(f, 50);
    Edit& third = make_edit(f, 90);
    skipped.tab_stop = false;
    skipped.set_read_only(true);
    third.set_text("abc");
    f.set_active_control(&first);
    run();
    input().key(keys::Tab);
    run();
    // Focus that arrives by Tab selects the whole text, so typing would replace it, unlike the
    // click below.
    EXPECT_TRUE(third.focused());
    EXPECT_EQ(third.sel_start(), 0);
    EXPECT_EQ(third.sel_length(), 3);
    // A click puts the caret where it points instead.
    input().click(at(third, 1, 5));
    run();
    EXPECT_EQ(third.sel_length(), 0);
    EXPECT_EQ(third.caret(), 0);
}

} // namespace
} // namespace ui_test
