#!/usr/bin/env python3
"""Keeps the player's words in the tables: every string literal of the programs' C++ and of
the page's scripts that reads as German, outside the tables of texts, is printed as
"file:line: "literal"", and the check fails. Comments, tests and data files are not looked at.
A literal reads as German when it holds an umlaut or ß, or one of the small words that German
sentences are made of (so the forms' component names, single nouns, pass). usage: check_german.py [source dir]"""

import pathlib
import re
import subprocess
import sys

ROOMS = ("game/", "installer/", "progman/", "platform/", "tools/", "web/")
TABLES = {
    "game/texte/texte.cpp",
    "installer/texte.cpp",
    "platform/texts/platform_texts.cpp",
    "progman/texts.cpp",
    "web/texts.js",
}
GERMAN_LETTERS = re.compile("[äöüÄÖÜß]")
GERMAN_WORDS = re.compile(
    r"\b(und|oder|nicht|kein|keine|der|die|das|den|dem|des|ist|sind|wird|werden|wurde|kann|"
    r"können|Sie|Ihr|Ihre|Ihren|bitte|Bitte|mit|von|für|auf|ein|eine|einen|zum|zur|beim|"
    r"noch|nach|wieder|Aufruf)\b")
# Names that stay in every language: the built-in high-score list's players.
NAMES = {"game/highscores/highscoreliste.h"}


def literals(text, javascript):
    """(line, literal) for each string literal of C++ source or of a script, comments skipped:
    C++'s "..." and R"(...)" (its '.' are characters), a script's "...", '...' and `...`."""
    quotes = "\"'`" if javascript else "\"'"
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif (not javascript and text.startswith('R"', i) and
              (i == 0 or not text[i - 1].isalnum())):
            open_paren = text.find("(", i + 2)
            delim = text[i + 2:open_paren]
            end = text.find(")" + delim + '"', open_paren)
            end = n if end < 0 else end
            yield line, text[open_paren + 1:end]
            line += text.count("\n", i, end)
            i = end + len(delim) + 2
        elif c in quotes:
            j = i + 1
            while j < n and text[j] != c and (c == "`" or text[j] != "\n"):
                j += 2 if text[j] == "\\" else 1
            if c != "'" or javascript:
                yield line, text[i + 1:j]
            line += text.count("\n", i, j)
            i = j + 1
        else:
            i += 1


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    files = subprocess.run(["git", "-C", str(root), "ls-files"], capture_output=True, text=True,
                           check=True).stdout.split()
    found = 0
    for name in files:
        if not name.startswith(ROOMS) or name in TABLES or name in NAMES:
            continue
        if name.endswith((".cpp", ".h")):
            javascript = False
        elif name.endswith((".js", ".js.in")):
            javascript = True
        else:
            continue
        path = root / name
        if not path.exists():
            continue
        for line, literal in literals(path.read_text(encoding="utf-8"), javascript):
            if GERMAN_LETTERS.search(literal) or GERMAN_WORDS.search(literal):
                print(f'{name}:{line}: "{literal}" belongs in the table of texts')
                found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
