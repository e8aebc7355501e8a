// Loads the game's three files with a line that counts their bytes, then starts it; a file that
// fails to load is named, in the page's language, with a button that loads the page again. Once the game shows,
// the service worker keeps the page's files for playing offline.

(() => {
  const page = window.dnkPage;
  const status = document.getElementById("status");
  const { text, locale } = window.dnkTexts;
  const names = { "dnk.js": text("fileProgram"), "dnk.wasm": text("fileCode"),
                  "dnk.data": text("fileData") };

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

  // One formatter for every line: making one is dearer than formatting.
  const format = new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
  function megabytes(bytes) {
    return format.format(bytes / 1e6);
  }
  const total = Object.values(page.files).reduce((a, b) => a + b, 0);
  const received = {};
  function progress() {
    const done = Object.values(received).reduce((a, b) => a + b, 0);
    const line = text("loadingBytes", megabytes(Math.min(done, total)), megabytes(total));
    // The line changes a tenth of a megabyte at a time; the page is laid out again only then.
    if (status.textContent !== line) status.textContent = line;
  }

  class LoadError extends Error {}

  // The file's bytes, counted into the loading line as they come.
  async function load(name) {
    let response;
    try {
      response = await fetch(`${name}?v=${page.version}`);
    } catch (e) {
      throw new LoadError(text("noConnection", name, names[name]));
    }
    if (!response.ok)
      throw new LoadError(text("serverAnswer", name, names[name], response.status));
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
      throw new LoadError(text("cutOff", name, names[name]));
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
          () => fail(text("badCode")));
        return {};
      },
      onAbort: () => fail(text("aborted")),
    };
    // An error while the program sets itself up leaves nothing to play.
    const early = e => fail(text("notStartedBecause", e.message));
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
    fail(e instanceof LoadError ? e.message : text("notStarted"));
  });
})();
