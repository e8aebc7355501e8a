"""The browser page in a real headless Chromium, and in Firefox where it is installed.

On the desktop's viewport: the first frame, pixel for pixel the desktop build's; a failing
storage shown by the game's notice; a game with one colour won by clicks on the canvas (the
marks and the revealed code read back from the canvas); the high score and the settings saved,
and both found again after a reload, at twice the scale; the help, the info box and the colour
dialog, every font found in the glyph atlas; a row and a whole game played by keys, with what
the live region says after a row and at the end, for a peg placed and each step of the cursor
(a step made twice said twice) and for F3; F1 opening the help, Page Down turning its page and
Escape closing it; the text input out of the Tab order and the canvas's focus ring; the keys
the game takes and those that stay the browser's; the game's menu from the keyboard, and the
game ended from it. A failed save says that the browser refused. Two tabs of the
page entering results one after the other and at once: the stored list keeps each. The page
in German for a German browser, in English for an English one, and in German again there with
?lang=de.

On other devices and conditions: a missing dnk.data named, with a button that loads again; a
laptop's 1366 x 625 viewport showing the whole game window without a scroll bar; a reload with
the network off after one visit, and the page installable (Chromium); a new build served
started at once and kept offline in place of the old; phones in portrait (360 x 640 at ratio 2
and 390 x 844 at 3 in Chromium) and in landscape playing a one-colour game by taps, one of them
in a gap that only a tap forgives, every dialog of it shown whole, the name typed through the
hidden input, the game closed by a double tap; the manifest's id and maskable icon; the
loading line counting bytes on a slow link, a page without IndexedDB that starts, says so and
plays, one without Web Locks that keeps a result, and every screen pixel a whole block of
device pixels at ratios 1.25, 1.5, 2 and 3, the room beside a small screen too (Chromium).

Usage: test_page.py <page directory> --desktop-frame <program> --shipped <files...>
Exit code 77 (skipped) without Chromium or emscripten."""

import argparse
import json
import os
import re
import shutil
import sys
import subprocess
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, find_chromium  # noqa: E402
from layout import DESKTOP, Layout  # noqa: E402
from marionette import Firefox, find_firefox  # noqa: E402
from page import Failure, Page  # noqa: E402
from serve import PageServer  # noqa: E402

RED, BLACK, GREY, BLUE, WHITE = "ff0000", "000000", "c0c0c0", "0000ff", "ffffff"
TEAL, NAVY, YELLOW = "008080", "000080", "ffff00"

# Screen coordinates on the 1024 x 768 screen that the layout does not give.
SPIEL_TITLE_OPEN = (320, 165)  # the menu bar's "Spiel" on navy while its menu is open
HIGHSCORE_CAPTION = (460, 207)
MENU_HILFE, MENU_HILFE_HILFE, MENU_HILFE_INFO = (499, 161), (500, 180), (498, 206)
HELP_CAPTION, HELP_CLOSE = (306, 163), (688, 593)
COLOUR_CAPTION, COLOUR_CANCEL = (420, 234), (565, 522)
NOTICE_CAPTION, NOTICE_OK = (400, 296), (490, 459)
# The list's first line, in large yellow letters: "1." and the name from 374, the score at 656.
FIRST_NAME, AFTER_SHORT_NAME = (374, 290, 430, 310), (440, 290, 600, 310)

# The page's line that the game has ended, with its button to load it again.
ENDED = ("document.getElementById('failure').style.display === 'block' &&"
         " document.getElementById('failure-text').textContent.includes('beendet')")

# Keys by the browser's names, with whether the page takes them for the game in the main window.
KEYS = [
    ("r", "KeyR", "ctrl", False), ("l", "KeyL", "ctrl", False), ("t", "KeyT", "ctrl", False),
    ("w", "KeyW", "ctrl", False), ("f", "KeyF", "ctrl", False), ("d", "KeyD", "ctrl", False),
    ("+", "Equal", "ctrl", False), ("-", "Minus", "ctrl", False),
    ("ArrowLeft", "ArrowLeft", "alt", False), ("ArrowRight", "ArrowRight", "alt", False),
    ("F5", "F5", "", False), ("F11", "F11", "", False), ("F12", "F12", "", False),
    ("Tab", "Tab", "", False), ("/", "Slash", "", False),
    ("Escape", "Escape", "", True), ("ArrowLeft", "ArrowLeft", "", True),
    ("PageDown", "PageDown", "", True), ("1", "Digit1", "", True), ("-", "Minus", "", True),
    ("F3", "F3", "", True), ("F4", "F4", "", True),
    ("Home", "Home", "", False), ("F1", "F1", "ctrl", False),
]


def desktop_frame(program, shipped):
    """The desktop build's first frame, from the same shipped files, as raw RGB; its fonts
    matched afresh, as the page's glyphs were, with a cache of its own."""
    with tempfile.TemporaryDirectory() as game:
        for f in shipped:
            shutil.copy(f, game)
        out = os.path.join(game, "frame.rgb")
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(game, "cache"))
        subprocess.run([program, game, out], check=True, timeout=60, env=env)
        with open(out, "rb") as f:
            return f.read()


def compare_frames(page_rgb, desktop_rgb, width=1024):
    if len(page_rgb) != len(desktop_rgb):
        raise Failure(f"the canvas holds {len(page_rgb)} bytes, the desktop {len(desktop_rgb)}")
    wrong = [i // 3 for i in range(0, len(page_rgb), 3) if page_rgb[i:i + 3] != desktop_rgb[i:i + 3]]
    if wrong:
        xs = [i % width for i in wrong]
        ys = [i // width for i in wrong]
        raise Failure(f"{len(wrong)} pixels of the first frame differ from the desktop's, "
                      f"within {min(xs)},{min(ys)} to {max(xs)},{max(ys)}")


def one_colour_game(page, at, name):
    """Options set to one colour, a game won with it, the name entered and the list closed."""
    one_colour(page, at)
    one_colour_win(page, at, name)
    enter_result(page, at)


def enter_result(page, at):
    dialog_whole(page, at, (327, 212), "the name entry")
    page.click(at.name_ok())
    dialog_whole(page, at, (325, 381), "the high-score list")
    page.click(at.list_weiter())


def one_colour(page, at):
    """Options set to one colour: the running game ends. The dialog shows whole."""
    page.click(at.menu_optionen())
    page.click(at.menu_einstellen())
    dialog_whole(page, at, (477, 241), "the options")
    # Presses soon after one another are double clicks, each a click of the button as well.
    for _ in range(5):
        page.click(at.farben_minus())
    page.click(at.options_ok())
    page.expect(at.palette(2), GREY, "one colour after the options")
    if not any(line.startswith("Spiel abgebrochen. Der Code war: ") for line in page.said()):
        raise Failure(f"the game ended by the options is not said: {page.said()!r}")


def one_colour_win(page, at, name):
    """The one colour put in every position of the bottom row and the row committed: the code
    is revealed and the row has four black marks; then the name typed into the field. On a touch
    screen the last peg is tapped in the gap right of its cell, which only a tap forgives."""
    for p in range(1, 5):
        page.click(at.palette(1))
        page.click(at.beside_cell(10, p) if page.touch and p == 4 else at.cell(10, p))
        page.expect(at.cell(10, p), RED, f"the peg placed at position {p}")
    page.click(at.ich_habs(), settle=False)
    # The fanfare plays while the revealed code shows; then the name is asked for.
    page.settle(60)
    for p in range(1, 5):
        page.expect(at.code_peg(p), RED, f"revealed code, position {p}")
        page.expect(at.mark(p), BLACK, f"mark {p} of the winning row")
    page.expect_said("Reihe 1: 4 schwarz. Gewonnen mit 21 Punkten.", "the won game")
    if page.touch:
        # The name field has the focus: the hidden input takes it for the on-screen keyboard.
        if page.b.evaluate("document.activeElement.id") != "text":
            raise Failure("the name field has the focus, but the page's text input has not")
    if page.touch and hasattr(page.b, "insert_text"):
        keyboard_name(page, at, name)
    else:
        page.type(name)


# What the live region says of a first row, in each language.
SAID = {
    "de": {"row": "Reihe 1: {}.", "black": "{} schwarz", "white": "{} weiß", "none": "keine Marke",
           "won": "Reihe 1: 4 schwarz. Gewonnen mit 756 Punkten."},
    "en": {"row": "Row 1: {}.", "black": "{} black", "white": "{} white", "none": "no mark",
           "won": "Row 1: 4 black. Won with 756 points."},
}


def first_row_by_keys(page, language="de"):
    """A row of the six-colour game typed in and committed: the live region says what its marks
    show, in the page's language. Should the row happen to match the code, the page is loaded
    afresh (nothing has been saved yet) and a new game tried."""
    said = SAID[language]
    for _ in range(3):
        page.play_keys("1234")
        page.play_keys("E", settle=False)
        page.settle(60)
        marks = [page.pixel(DESKTOP.mark(p)) for p in range(1, 5)]
        black, white = marks.count(BLACK), marks.count(WHITE)
        if black == 4:
            page.expect_said(said["won"], "a first row won")
            page.load()
            continue
        words = (([said["black"].format(black)] if black else []) +
                 ([said["white"].format(white)] if white else []))
        page.expect_said(said["row"].format(", ".join(words) or said["none"]), "the first row")
        return
    raise Failure("three games in a row were won by the same first row")


def page_language(start, server):
    """A browser that asks for English gets the page, its canvas's name and the game's live
    region in English; ?lang=de in the address gives it all in German again. (The German
    browser of the other checks gets German.)"""
    browser = start(languages="en-US,en")
    try:
        for query, language, canvas in (("", "en", "board with colour palette"),
                                        ("?lang=de", "de", "Spielfeld mit Farbpalette")):
            page = Page(browser, server.url() + query)
            page.view(1024, 768)
            page.load()
            shown = page.b.evaluate("document.documentElement.lang")
            label = page.b.evaluate("document.getElementById('screen').getAttribute('aria-label')")
            if shown != language or canvas not in label:
                raise Failure(f"the page at {query or 'its plain address'} in an English browser"
                              f" is in {shown!r}, its canvas named {label!r}")
            first_row_by_keys(page, language)
    finally:
        browser.close()


def game_by_keys(page):
    """A whole game by keys: "Neues Spiel" by Alt+N, the row typed in and rearranged on the
    board's cursor, committed with Enter, the name entered and the list closed."""
    page.expect_said("Neues Spiel: Reihen 10, Plätze 4, Farben 1.",
                     "the reloaded page's game before a row")
    page.b.key("n", "KeyN", ord("N"), alt=True)
    page.settle()
    page.play_keys("11< > >+<<1")
    for p in range(1, 5):
        page.expect(DESKTOP.cell(10, p), RED, f"the peg typed at position {p}")
    page.play_keys("E", settle=False)
    page.settle(60)
    page.expect(DESKTOP.mark(1), BLACK, "the row committed by Enter")
    page.expect_said("Reihe 1: 4 schwarz. Gewonnen mit 21 Punkten.", "the game won by keys")
    page.type("Tasten")
    page.play_keys("E")
    page.expect(HIGHSCORE_CAPTION, NAVY, "the high-score list")
    page.play_keys("E")
    page.expect(HIGHSCORE_CAPTION, GREY, "the high-score list closed")


def dialog_whole(page, at, size, what):
    """The dialog of that outer size, centred over the main window, lies wholly within the part
    of the picture the page shows, that part within the viewport; its caption is drawn."""
    left, top = at.centred(size)
    p = page.placement()
    part = p["part"]
    if left + size[0] > part[0] or top + size[1] > part[1]:
        page.keep_screenshot()
        raise Failure(f"{what} at {left},{top} reaches past the part shown, {part}")
    width, height = page.b.evaluate("[innerWidth, innerHeight]")
    x, y, block = page.shown()
    if x + part[0] * block > width + 0.01 or y + part[1] * block > height + 0.01:
        raise Failure(f"the part shown, {part} at {block} CSS pixels, is not within the viewport")
    page.expect((left + size[0] // 2, top + 4 + 10), NAVY, f"the caption of {what}")
    if p["scale"] != int(p["scale"]):
        raise Failure(f"{what} shown at {p['scale']} device pixels to a pixel")


def live_region_and_keys(page):
    """In the six-colour game with its first row committed: a peg placed and each step of the
    cursor are said, one step said twice when made twice; F3 reads the row back. F1 opens the
    help at its contents, whose page is said, Page Down turns it and Escape closes it. The
    hidden text input is out of the Tab order, and Tab gives the canvas a visible focus ring."""
    page.click(DESKTOP.palette(3))
    page.click(DESKTOP.cell(9, 2))
    if page.announced() != "Reihe 2, Platz 2: grün gesetzt.":
        raise Failure(f"a peg placed is said as {page.said()[-2:]!r}")
    before = len(page.said())
    page.play_keys("<<")
    lines = page.said()[-2:]
    if lines != ["Reihe 2, Platz 1: leer."] * 2 or len(page.said()) < min(before + 2, 12):
        raise Failure(f"two steps of the cursor are said as {lines!r}")
    page.b.key("F3", "F3", 114)
    page.settle()
    page.expect_said("Reihe 2: leer, grün, leer, leer.", "the row read back by F3")

    page.b.key("F1", "F1", 112)
    page.settle()
    page.expect(HELP_CAPTION, NAVY, "the help opened by F1")
    if not page.announced().startswith("Willkommen bei Denko Maxidrall"):
        raise Failure(f"the help's page is said as {page.announced()!r}")
    page.b.key("PageDown", "PageDown", 34)
    page.settle()
    if "Seite 2 von" not in page.announced():
        raise Failure(f"Page Down in the help is said as {page.announced()!r}")
    page.b.key("Escape", "Escape", 27)
    page.settle()
    page.expect(HELP_CAPTION, TEAL, "the help closed by Escape")

    if page.b.evaluate("document.getElementById('text').tabIndex") != -1:
        raise Failure("the hidden text input is in the Tab order with no field active")
    # From a button put before it, Tab goes to the canvas.
    page.b.evaluate("(() => { const b = document.createElement('button'); b.id = 'before';"
                    " document.body.prepend(b); b.focus(); })()")
    page.b.key("Tab", "Tab", 9)
    ring = page.b.evaluate("document.activeElement.id === 'screen' &&"
                           " getComputedStyle(document.activeElement).outlineStyle")
    page.b.evaluate("document.getElementById('before').remove()")
    if ring != "solid":
        raise Failure(f"the canvas reached by Tab shows the outline {ring!r}")


def keyboard_name(page, at, name):
    """The name typed on an on-screen keyboard, once straight and once with a slip mended
    by Backspace: the field shows the same."""
    def enter(text):
        page.b.insert_text(text)
        page.settle()

    def backspace(times):
        for _ in range(times):
            page.b.key("Backspace", "Backspace", 8)
        page.settle()

    left, top = at.centred((327, 212))
    field = (left, top, left + 327, top + 212)
    dialog = page.area_rgb(field)
    enter(name)
    straight = page.area_rgb(field)
    backspace(len(name))
    enter(name[:-1] + "x")
    backspace(1)
    enter(name[-1])
    mended = page.area_rgb(field)
    if straight == dialog or mended != straight:
        raise Failure("the name typed on the on-screen keyboard did not reach the field whole")


def keys_taken(page):
    """Which of KEYS the page cancels, pressed in the main window."""
    wrong = []
    for key, code, held, taken in KEYS:
        mods = {"ctrl": "ctrlKey: true, ", "alt": "altKey: true, ", "": ""}[held]
        cancelled = page.b.evaluate(
            f"(() => {{ const init = {{ key: {key!r}, code: {code!r}, {mods}cancelable: true,"
            " bubbles: true }; const target = document.getElementById('screen');"
            " const kept = target.dispatchEvent(new KeyboardEvent('keydown', init));"
            " target.dispatchEvent(new KeyboardEvent('keyup', init)); return !kept; })()")
        if cancelled != taken:
            wrong.append(f"{held}+{code}: {'cancelled' if cancelled else 'passed'}")
    page.settle()
    if wrong:
        raise Failure(f"keys handled wrongly: {wrong}")


def desktop(page, desktop_rgb):
    page.view(1024, 768)
    page.load()
    compare_frames(page.canvas_rgb(), desktop_rgb)
    first_row_by_keys(page)
    live_region_and_keys(page)
    if (page.b.evaluate("document.documentElement.lang") != "de" or
            "Denko Maxidrall" not in page.b.evaluate(
                "document.getElementById('screen').getAttribute('aria-label')")):
        raise Failure("the page is not in German, or its canvas has no name")
    # The browser is asked to keep the page's storage at the first save, and only then.
    page.b.evaluate("window.persistAsked = 0; navigator.storage.persist ="
                    " () => { ++window.persistAsked; return Promise.resolve(true); }")

    # The browser's storage refuses: the game's notice of a failed save.
    page.b.evaluate("window.workingSyncfs = FS.syncfs;"
                    " FS.syncfs = (populate, done) => done(new Error('quota'))")
    page.click(DESKTOP.menu_optionen())
    page.click(DESKTOP.menu_speichern())
    page.expect(NOTICE_CAPTION, NAVY, "the notice of the failed save")
    if "Der Browser hat es abgelehnt" not in page.announced():
        raise Failure(f"the notice of the failed save says {page.announced()!r}")
    page.click(NOTICE_OK)
    page.b.evaluate("FS.syncfs = window.workingSyncfs")
    page.expect(NOTICE_CAPTION, GREY, "the notice closed")
    page.expect(DESKTOP.palette(2), BLUE, "six colours at the start")
    page.expect(DESKTOP.code_peg(1), GREY, "the code is covered")

    one_colour_game(page, DESKTOP, "Web")
    if page.audio_runs() and not page.b.evaluate("Module.dnk.soundsPlayed"):
        raise Failure("no sound heard: the first click did not unlock the page's audio")
    page.click(DESKTOP.menu_optionen())
    page.click(DESKTOP.menu_speichern())
    if page.b.evaluate("window.persistAsked") != 1:
        raise Failure(f"lasting storage asked {page.b.evaluate('window.persistAsked')} times")

    # A reload starts the game again from the browser's storage.
    page.load()
    page.expect(DESKTOP.palette(1), RED, "the one colour after the reload")
    page.expect(DESKTOP.palette(2), GREY, "the saved settings after the reload")
    # A window twice the screen's size shows it twice as large, and clicks still hit.
    page.view(2100, 1600)
    if page.shown() != [26, 32, 2] or page.scale() != 2:
        raise Failure(f"the page shows the screen at {page.shown()} in a 2100 x 1600 window")
    page.click(DESKTOP.menu_spiel())
    page.click(DESKTOP.menu_hiscores())
    if not page.count(FIRST_NAME, YELLOW) or page.count(AFTER_SHORT_NAME, YELLOW):
        raise Failure("the high score list after the reload does not begin with the short name")
    page.click(DESKTOP.list_weiter())

    # The help, the info box and the colour dialog show (and draw with the atlas's fonts).
    page.click(MENU_HILFE)
    page.click(MENU_HILFE_HILFE)
    page.expect(HELP_CAPTION, NAVY, "the help window")
    page.click(HELP_CLOSE)
    page.expect(HELP_CAPTION, TEAL, "the help window closed")
    page.click(MENU_HILFE)
    page.click(MENU_HILFE_INFO)
    page.b.key("Enter", "Enter", 13, text="\r")
    page.settle()
    page.click(DESKTOP.palette(1))
    page.click(DESKTOP.palette(1))
    page.expect(COLOUR_CAPTION, NAVY, "the colour dialog")
    page.click(COLOUR_CANCEL)
    page.expect(COLOUR_CAPTION, GREY, "the colour dialog closed")

    game_by_keys(page)
    keys_taken(page)
    # The keyboard: Alt+S opens the game's menu, B ends the game, and the page says so.
    page.b.key("s", "KeyS", ord("S"), alt=True)
    page.settle()
    page.expect(SPIEL_TITLE_OPEN, NAVY, "the game's menu opened by Alt+S")
    page.b.key("b", "KeyB", ord("B"), text="b")
    page.b.wait_for(ENDED, 30,
                    "the page's line that the game has ended")
    # Every font the game drew with was in the glyph atlas (Chromium's console tells).
    missing = [line for line in page.b.console if "glyph atlas" in line]
    if missing:
        raise Failure(f"fonts drawn with a stand-in: {missing}")


def stored_names(page):
    """The names of the high-score list that the browser's storage keeps (IndexedDB, a record
    for each file in the database named after the storage's directory)."""
    record = page.b.evaluate(
        "new Promise((resolve, reject) => { const open = indexedDB.open('/persist');"
        " open.onerror = () => reject(open.error); open.onsuccess = () => {"
        " const db = open.result; const get = db.transaction('FILE_DATA')"
        ".objectStore('FILE_DATA').get('/persist/DNKHIGH.DAT');"
        " get.onsuccess = () => { db.close();"
        " resolve(get.result ? Array.from(get.result.contents) : null); };"
        " get.onerror = () => { db.close(); reject(get.error); }; }; })", await_promise=True)
    if not record or len(record) != 666:
        raise Failure(f"the storage keeps no high-score list: {record and len(record)} bytes")
    record = bytes(v & 0xFF for v in record)  # kept as the page wrote it, maybe as signed bytes
    entries = [record[6 + 55 * k:6 + 55 * (k + 1)] for k in range(12)]
    return [e[5:5 + e[4]].decode("cp1252") for e in entries]


def expect_stored(page, names, what):
    kept = stored_names(page)
    if not set(names) <= set(kept):
        raise Failure(f"{what}: the stored list holds {kept}, not all of {names}")


def load_one_colour(page):
    """The page loaded with the settings of one colour that an earlier visit saved."""
    page.view(1024, 768)
    page.load()
    page.expect(DESKTOP.palette(2), GREY, "the saved settings' one colour")


def two_tabs(page):
    """Two tabs of the page, each holding the list it loaded, enter results: one after the
    other with neither loaded again in between, then at once, both waiting on the storage's
    lock while the test holds it; then each saves the settings. The stored list keeps every
    entry."""
    other = Page(page.b.new_tab(), page.url)
    tabs = (page, other)
    try:
        for tab in tabs:
            load_one_colour(tab)
        for tab, name in zip(tabs, ("Erster", "Zweiter")):
            one_colour_win(tab, DESKTOP, name)
            enter_result(tab, DESKTOP)
        expect_stored(page, ["Erster", "Zweiter"], "two tabs one after the other")

        for tab, name in zip(tabs, ("Dritter", "Vierter")):
            load_one_colour(tab)
            one_colour_win(tab, DESKTOP, name)
        lock = page.b.evaluate("Module.dnk.storageLock")
        page.b.evaluate(f"new Promise(held => navigator.locks.request({lock!r}, () => {{"
                        " held(); return new Promise(r => { window.releaseLock = r; }); }))",
                        await_promise=True)
        for tab in tabs:
            tab.click(DESKTOP.name_ok(), settle=False)
        page.b.wait_for("(() => { navigator.locks.query().then(q => { window.waiting ="
                        f" q.pending.filter(l => l.name === {lock!r}).length; }});"
                        " return window.waiting === 2; })()", 30,
                        "both tabs to wait for the storage's lock")
        page.b.evaluate("window.releaseLock()")
        for tab in tabs:
            tab.settle()
            tab.click(DESKTOP.list_weiter())
        every = ["Erster", "Zweiter", "Dritter", "Vierter"]
        expect_stored(page, every, "two tabs at once")
        # The storage is written through whole: the settings saved in the tab whose list is
        # older put it back over the other's, unless read afresh under the lock first.
        for tab in tabs:
            tab.click(DESKTOP.menu_optionen())
            tab.click(DESKTOP.menu_speichern())
            expect_stored(page, every, "the settings saved in a tab after both entered results")
    finally:
        other.b.close()


def missing_file(page, server):
    """Before any visit has kept the files: dnk.data missing is named, and the button loads the
    page again once it is back."""
    server.missing.add("dnk.data")
    page.view(1024, 768)
    page.b.navigate(page.url)
    text = page.b.wait_for("document.getElementById('failure').style.display === 'block' &&"
                           " document.getElementById('failure-text').textContent", 60,
                           "the message of the missing file")
    if "dnk.data" not in text or "404" not in text:
        raise Failure(f"the message of the missing file: {text!r}")
    server.missing.clear()
    page.b.reload_by("document.getElementById('reload').click()")
    page.b.wait_for("window.dnkFirstFrame !== undefined", 60, "the first frame after Neu laden")
    page.settle()


def progress(page):
    """On a slow link the loading line counts the bytes loaded of the total."""
    page.b.slow_link(True)
    try:
        page.b.navigate(page.url)
        text = page.b.wait_for(
            "(() => { const t = document.getElementById('status').textContent;"
            " return /[1-9],[0-9] von [0-9],[0-9] MB$/.test(t) && t; })()", 60,
            "the loading line to count bytes")
        done, total = (float(n.replace(",", ".")) for n in text.split()[-4:-1:2])
        if not 0 < done < total:
            raise Failure(f"the loading line: {text!r}")
    finally:
        page.b.slow_link(False)


def laptop(page):
    """A 1366 x 768 laptop leaves 625 CSS pixels: an 800 x 600 screen, wholly shown."""
    page.view(1366, 625)
    page.load()
    if page.screen_size() != [800, 600] or page.scale() != 1:
        raise Failure(f"a 1366 x 625 viewport got {page.screen_size()} at {page.scale()}")
    left, top, size = page.shown()
    unscrolled = page.b.evaluate("(() => { const d = document.documentElement;"
                                 " return d.scrollWidth <= innerWidth &&"
                                 " d.scrollHeight <= innerHeight; })()")
    if not unscrolled or left < 0 or top < 0 or left + 800 * size > 1366 or top + 600 * size > 625:
        raise Failure("the 800 x 600 screen does not fit the 1366 x 625 viewport unscrolled")
    at = Layout(800, 600, 4)
    page.expect(at.window(1, at.window_size[1] - 1), BLACK, "the game window's bottom edge")
    page.expect(at.cell(10, 4), GREY, "the board's bottom row")


def offline(page, server):
    """After one visit the service worker keeps the page: it starts with the server gone. With
    it and the manifest the page is an app to install (by Chromium's rules)."""
    # What the next load needs is an active worker; this page itself need not be its client.
    page.b.wait_for("(() => { navigator.serviceWorker.getRegistration().then(r => {"
                    " window.worker = r && r.active && r.active.state; });"
                    " return window.worker === 'activated'; })()", 60,
                    "the service worker to keep the page")
    if isinstance(page.b, Browser) and page.b.installability_errors():
        raise Failure(f"the page cannot be installed: {page.b.installability_errors()}")
    server.stop()
    try:
        page.view(1024, 768)
        page.load()
        page.expect(DESKTOP.palette(1), RED, "the saved colour of the game started offline")
        page.expect(DESKTOP.palette(2), GREY, "the saved settings of the game started offline")
    finally:
        server.start()


def manifest(directory):
    """The manifest names the app by an id and has a maskable icon drawn for its size: grey out
    to its edges, everything else within the middle circle that a launcher's mask keeps."""
    with open(os.path.join(directory, "dnk.webmanifest")) as f:
        app = json.load(f)
    if not app.get("id"):
        raise Failure("the manifest names no id")
    maskable = [i for i in app["icons"] if "maskable" in i.get("purpose", "").split()]
    if len(maskable) != 1 or maskable[0]["sizes"] != "512x512":
        raise Failure(f"the manifest's maskable icons: {maskable}")
    rgb = subprocess.run(["convert", os.path.join(directory, maskable[0]["src"]), "-depth", "8",
                          "rgb:-"], capture_output=True, check=True).stdout
    if len(rgb) != 512 * 512 * 3:
        raise Failure(f"the maskable icon holds {len(rgb)} bytes, not 512 x 512 pixels")
    outside = inside = 0
    for y in range(0, 512, 2):
        for x in range(0, 512, 2):
            grey = rgb[(y * 512 + x) * 3:(y * 512 + x) * 3 + 3] == bytes([0xC0] * 3)
            if (x - 255.5) ** 2 + (y - 255.5) ** 2 > (0.4 * 512) ** 2:
                outside += not grey
            else:
                inside += not grey
    if outside or inside < 10000:
        raise Failure(f"the maskable icon: {outside} pixels outside the safe circle are not its "
                      f"grey, {inside} inside draw its picture")


def new_build(directory):
    """Serves the page as a new build would: its index.html and sw.js name another version
    (the program's files are the same; the server sends them whatever version is asked)."""
    with open(os.path.join(directory, "index.html")) as f:
        old = re.search(r'"version": "([0-9a-f]+)"', f.read()).group(1)
    new = "".join("0123456789abcdef"[(int(c, 16) + 1) % 16] for c in old)
    for name in ("index.html", "sw.js"):
        path = os.path.join(directory, name)
        with open(path) as f:
            text = f.read()
        with open(path, "w") as f:
            f.write(text.replace(old, new))
        for suffix in (".br", ".gz"):
            if os.path.exists(path + suffix):
                os.remove(path + suffix)
    return new


def update(page, directory):
    """A new build served is the one that starts, and the service worker keeps it in place of
    the old one, also offline."""
    version = new_build(directory)
    page.load()
    if page.b.evaluate("dnkPage.version") != version:
        raise Failure("the page started the old build after a new one was served")
    page.b.wait_for("(() => { caches.keys().then(k => { window.kept = k.join(); });"
                    f" return window.kept === 'dnk-{version}'; }})()", 60,
                    "the service worker to keep the new build alone")


def phone(page, viewport, ratio, screen, scale, step, name):
    """The viewport's screen and the device pixels of its pixels; a whole game on it by taps.
    Returns the screen's layout."""
    page.view(*viewport, ratio, touch=True)
    page.load()
    if page.screen_size() != list(screen) or page.scale() != scale:
        raise Failure(f"a {viewport} phone at {ratio} got {page.screen_size()} at "
                      f"{page.scale()}, not {screen} at {scale}")
    at = Layout(*screen, step)
    one_colour_game(page, at, name)
    return at


def phones(page):
    """A phone in portrait and in landscape plays a whole game by taps, its dialogs whole.
    Chromium emulates phones of 360 x 640 at ratio 2 and of 390 x 844 at 3; Firefox, at ratio 1,
    taps a window of a phone's shape (at least 500 pixels wide, as its windows are; 390 lines at
    ratio 1 hold the game's window at step 3 all but its bottom frame)."""
    if isinstance(page.b, Browser):
        phone(page, (360, 640), 2, (360, 640), 2, 3, "Klein")
        phone(page, (390, 844), 3, (390, 844), 3, 3, "Hoch")
        at = phone(page, (844, 390), 3, (1266, 585), 2, 4, "Quer")
    else:
        phone(page, (500, 844), 1, (500, 844), 1, 4, "Hoch")
        at = phone(page, (844, 390), 1, (844, 390), 1, 3, "Quer")
    # A double tap on the system menu's box is a double click: it closes the game's window.
    page.click(at.window(12, 12))
    page.click(at.window(13, 13), settle=False)
    page.b.wait_for(ENDED, 30,
                    "the game closed by a double tap")


def without_indexeddb(page):
    """A browser without IndexedDB: the game starts, says once that nothing is kept, plays,
    and a save tells of no failure."""
    script = page.b.before_each_load("Object.defineProperty(window, 'indexedDB',"
                                     " { value: undefined, configurable: true });")
    try:
        page.view(1024, 768)
        page.load()
        text = page.b.evaluate("document.getElementById('notice').style.display === 'block' &&"
                               " document.getElementById('notice-text').textContent")
        if not text or "Highscores" not in text:
            raise Failure(f"no word that nothing is kept: {text!r}")
        page.b.evaluate("document.getElementById('notice-ok').click()")
        page.click(DESKTOP.palette(1))
        page.click(DESKTOP.cell(10, 1))
        page.expect(DESKTOP.cell(10, 1), RED, "a peg placed without IndexedDB")
        page.click(DESKTOP.menu_optionen())
        page.click(DESKTOP.menu_speichern())
        if page.pixel(NOTICE_CAPTION) == NAVY:
            raise Failure("a save without IndexedDB told of a failure the page had told before")
    finally:
        page.b.forget(script)


def without_web_locks(page):
    """A browser without Web Locks: a result is entered and kept all the same, nothing waits."""
    script = page.b.before_each_load("Object.defineProperty(Navigator.prototype, 'locks',"
                                     " { value: undefined, configurable: true });")
    try:
        load_one_colour(page)
        one_colour_win(page, DESKTOP, "Ohne")
        enter_result(page, DESKTOP)
        expect_stored(page, ["Ohne"], "a result entered without Web Locks")
    finally:
        page.b.forget(script)


def whole_blocks(page, what):
    """Each pixel of the part of the picture shown is a block of whole device pixels on the
    browser's screenshot."""
    p = page.placement()
    sw, sh = p["part"]
    pw = page.picture_width()
    s, x0, y0 = p["scale"], p["x"], p["y"]
    rgb = page.canvas_rgb()
    w, h, shot = page.screenshot_rgb()
    for y in range(sh):
        row = b"".join(rgb[(y * pw + x) * 3:(y * pw + x) * 3 + 3] * s for x in range(sw))
        for dy in range(s):
            at = ((y0 + y * s + dy) * w + x0) * 3
            if shot[at:at + len(row)] != row:
                page.keep_screenshot()
                raise Failure(f"{what} ({sw} x {sh} at {s}): row {y} is not shown as whole "
                              "blocks of device pixels")


def whole_pixels(page):
    """At every device pixel ratio each screen pixel is a block of whole device pixels; so is
    each pixel of the room beside a small screen, shown at its finer block while the help
    window reaches into it."""
    for width, height, ratio in ((1229, 615, 1.25), (1280, 672, 1.5), (1280, 720, 2),
                                 (700, 500, 3)):
        page.view(width, height, ratio)
        page.load()
        whole_blocks(page, f"at ratio {ratio}")
    screen = page.screen_size()
    page.b.key("F1", "F1", 112)
    page.settle()
    if page.placement()["part"] == screen:
        raise Failure(f"the help window on a {screen} screen does not show the room beside it")
    whole_blocks(page, "the room beside the screen at ratio 3")


def run(name, start, server, desktop_rgb):
    browser = start()
    try:
        page = Page(browser, server.url())
        missing_file(page, server)
        desktop(page, desktop_rgb)
        two_tabs(page)
        laptop(page)
        offline(page, server)
        update(page, server.directory)
        offline(page, server)
        phones(page)
        page_language(start, server)
        if isinstance(browser, Browser):
            manifest(server.directory)
            progress(page)
            without_indexeddb(page)
            without_web_locks(page)
            whole_pixels(page)
    except (Failure, TimeoutError) as e:
        print(f"{name}: {e}")
        return False
    finally:
        browser.close()
    print(f"played in {name}")
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("page")
    parser.add_argument("--desktop-frame", required=True)
    parser.add_argument("--shipped", nargs="+", required=True)
    args = parser.parse_args()
    if not find_chromium():
        print("chromium missing, skipped")
        return 77
    directory = args.page
    if not os.path.exists(os.path.join(directory, "index.html")) and not shutil.which("emcc"):
        print("emscripten missing, the page is not built, skipped")
        return 77
    if not os.path.exists(os.path.join(directory, "index.html")):
        print(f"{directory}/index.html missing: build the page first (make web)")
        return 1
    served = tempfile.mkdtemp(prefix="dnk-page-")
    shutil.copytree(directory, served, dirs_exist_ok=True)
    server = PageServer(served)
    desktop_rgb = desktop_frame(args.desktop_frame, args.shipped)
    browsers = [("Chromium", Browser)]
    if find_firefox():
        browsers.append(("Firefox", Firefox))
    else:
        print("firefox missing, played in Chromium only")
    try:
        for name, start in browsers:
            if not run(name, start, server, desktop_rgb):
                return 1
    finally:
        server.stop()
        shutil.rmtree(served, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
