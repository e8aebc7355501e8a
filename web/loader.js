// Loads the game's three files with a line that counts their bytes, then starts it; a file that
// fails to load is named in German with a button that loads the page again. Once the game shows,
// the service worker keeps the page's files for playing offline.

(() => {
  const page = window.dnkPage;
  const status = document.getElementById("status");
  const names = { "dnk.js": "das Programm", "dnk.wasm": "der Programmcode",
                  "dnk.data": "die Daten des Spiels" };

  // Shows what failed (or that the game has ended) instead of the game; loading again is the
  // one way on, and an installed page has no reload of the browser's.
  function fail(text) {
    status.style.display = "none";
    document.getElementById("screen").style.visibility = "hidden";
    document.getElementById("failure-text").textContent = text;
    document.getElementById("failure").style.display = "block";
  }
  window.dnkEnd = fail;
  document.getElementById("reload").addEventListener("click", () => location.reload());

  function megabytes(bytes) {
    return (bytes / 1e6).toLocaleString("de-DE", { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  }
  const total = Object.values(page.files).reduce((a, b) => a + b, 0);
  const received = {};
  function progress() {
    const done = Object.values(received).reduce((a, b) => a + b, 0);
    status.textContent = `Denko Maxidrall wird geladen … ${megabytes(Math.min(done, total))} von ` +
                         `${megabytes(total)} MB`;
  }

  class LoadError extends Error {}

  // The file's bytes, counted into the loading line as they come.
  async function load(name) {
    let response;
    try {
      response = await fetch(`${name}?v=${page.version}`);
    } catch (e) {
      throw new LoadError(`Die Datei ${name} (${names[name]}) konnte nicht geladen werden: ` +
                          "keine Verbindung zum Server.");
    }
    if (!response.ok)
      throw new LoadError(`Die Datei ${name} (${names[name]}) konnte nicht geladen werden ` +
                          `(Antwort des Servers: ${response.status}).`);
    const parts = [];
    let size = 0;
    try {
      const reader = response.body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        size += value.length;
        received[name] = size;
        progress();
      }
    } catch (e) {
      throw new LoadError(`Die Datei ${name} (${names[name]}) wurde nicht vollständig geladen: ` +
                          "die Verbindung brach ab.");
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const p of parts) {
      bytes.set(p, at);
      at += p.length;
    }
    return bytes;
  }

  function keepOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").catch(e => console.warn("Service worker:", e));
  }

  async function start() {
    progress();
    const [script, wasm, data] = await Promise.all(["dnk.js", "dnk.wasm", "dnk.data"].map(load));
    window.Module = {
      getPreloadedPackage: () => data.buffer,
      instantiateWasm(imports, ready) {
        WebAssembly.instantiate(wasm, imports).then(
          result => ready(result.instance, result.module),
          () => fail("Der Programmcode (dnk.wasm) ist beschädigt oder passt nicht zu diesem " +
                     "Browser."));
        return {};
      },
      onAbort: () => fail("Denko Maxidrall wurde wegen eines Fehlers beendet."),
    };
    // An error while the program sets itself up leaves nothing to play.
    const early = e => fail(`Denko Maxidrall konnte nicht gestartet werden: ${e.message}`);
    window.addEventListener("error", early);
    Module.onFirstFrame = () => {
      window.removeEventListener("error", early);
      keepOffline();
    };
    const element = document.createElement("script");
    element.textContent = new TextDecoder().decode(script) + "\n//# sourceURL=dnk.js";
    document.body.appendChild(element);
  }

  start().catch(e => {
    if (!(e instanceof LoadError)) console.error(e);
    fail(e instanceof LoadError ? e.message : "Denko Maxidrall konnte nicht gestartet werden.");
  });
})();
