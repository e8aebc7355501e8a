// Every text of the page that a player reads, keyed by name, in German and English: the
// loader's lines, the notices, the canvas's and the text field's names; and the choice of
// the page's language. The page's own
// elements name their text by a data-text attribute (data-label for their accessible name);
// code asks text(key, ...values), whose placeholders {1} to {9} take the values in order.
window.dnkTexts = (() => {
  const table = {
    description: { de: "Ein Farbcode-Knobelspiel für einen Spieler.",
                   en: "A colour code-breaking game for one player." },
    loading: { de: "Denko Maxidrall wird geladen …", en: "Loading Denko Maxidrall …" },
    loadingBytes: { de: "Denko Maxidrall wird geladen … {1} von {2} MB",
                    en: "Loading Denko Maxidrall … {1} of {2} MB" },
    reload: { de: "Neu laden", en: "Reload" },
    ok: { de: "OK", en: "OK" },
    canvas: { de: "Denko Maxidrall: Spielfeld mit Farbpalette, Rateleiste und Menü",
              en: "Denko Maxidrall: board with colour palette, guess rows and menu" },
    textField: { de: "Texteingabe für das Eingabefeld des Spiels",
                 en: "Text entry for the game's input field" },
    fileProgram: { de: "das Programm", en: "the program" },
    fileCode: { de: "der Programmcode", en: "the program code" },
    fileData: { de: "die Daten des Spiels", en: "the game's data" },
    loaderMissing: { de: "Die Datei loader.js (der Lader der Seite) konnte nicht geladen werden.",
                     en: "The file loader.js (the page's loader) could not be loaded." },
    noConnection: { de: "Die Datei {1} ({2}) konnte nicht geladen werden: keine Verbindung zum " +
                        "Server.",
                    en: "The file {1} ({2}) could not be loaded: no connection to the server." },
    serverAnswer: { de: "Die Datei {1} ({2}) konnte nicht geladen werden (Antwort des Servers: " +
                        "{3}).",
                    en: "The file {1} ({2}) could not be loaded (the server answered {3})." },
    cutOff: { de: "Die Datei {1} ({2}) wurde nicht vollständig geladen: die Verbindung brach ab.",
              en: "The file {1} ({2}) was not loaded completely: the connection broke off." },
    badCode: { de: "Der Programmcode (dnk.wasm) ist beschädigt oder passt nicht zu diesem " +
                   "Browser.",
               en: "The program code (dnk.wasm) is damaged or does not suit this browser." },
    aborted: { de: "Denko Maxidrall wurde wegen eines Fehlers beendet.",
               en: "Denko Maxidrall was ended by an error." },
    notStartedBecause: { de: "Denko Maxidrall konnte nicht gestartet werden: {1}",
                         en: "Denko Maxidrall could not be started: {1}" },
    notStarted: { de: "Denko Maxidrall konnte nicht gestartet werden.",
                  en: "Denko Maxidrall could not be started." },
    nothingKept: { de: "Dieser Browser lässt die Seite nichts speichern: Einstellungen und " +
                       "Highscores gehen verloren, sobald die Seite geschlossen wird.",
                   en: "This browser lets the page keep nothing: settings and high scores are " +
                       "lost as soon as the page is closed." },
    ended: { de: "Denko Maxidrall wurde beendet.", en: "Denko Maxidrall has ended." },
  };
  // The language the page speaks, chosen once: ?lang=de or ?lang=en in the address decides;
  // else the browser's first language, German where it is German, English for any other; and
  // German where the browser names none. The game takes the same through DNK_LANG.
  function choose(search, languages) {
    const asked = new URLSearchParams(search).get("lang");
    if (asked === "de" || asked === "en") return asked;
    const first = (languages || []).find(l => l);
    if (!first) return "de";
    return first.toLowerCase().split(/[-_]/)[0] === "de" ? "de" : "en";
  }
  const language = choose(location.search,
                          navigator.languages && navigator.languages.length ?
                            navigator.languages : [navigator.language]);
  const locale = { de: "de-DE", en: "en-GB" }[language];

  function text(key, ...values) {
    return table[key][language].replace(/\{([1-9])\}/g,
                                        (whole, n) => (n <= values.length ? values[n - 1] : whole));
  }
  // The page's own elements, and the description of the page, in the page's language.
  function fillPage() {
    document.documentElement.lang = language;
    document.querySelector("meta[name=description]").content = text("description");
    for (const e of document.querySelectorAll("[data-text]")) e.textContent = text(e.dataset.text);
    for (const e of document.querySelectorAll("[data-label]"))
      e.setAttribute("aria-label", text(e.dataset.label));
  }
  return { table, language, locale, text, fillPage, choose };
})();
