// The page's side of the web backend: the canvas that shows the screen, the queue of pointer
// and keyboard events, the sounds through Web Audio, and the browser's storage for the files
// the game saves.

Module.dnk = (() => {
  const canvas = document.getElementById("screen");
  const status = document.getElementById("status");
  const context = canvas.getContext("2d");
  const Type = { MouseMove: 0, MouseDown: 1, MouseUp: 2, KeyDown: 3, KeyUp: 4, Text: 5 };
  const Shift = { Shift: 1, Alt: 2, Ctrl: 4 };
  const queue = [];
  let waiting = null;
  let width = canvas.width, height = canvas.height;

  function push(event) {
    queue.push(event);
    if (waiting) {
      const resolve = waiting;
      waiting = null;
      resolve();
    }
  }

  // The desktop shows at the largest whole scale that fits the browser window, centred.
  function fit() {
    const scale = Math.max(1, Math.floor(Math.min(innerWidth / width, innerHeight / height)));
    canvas.style.width = width * scale + "px";
    canvas.style.height = height * scale + "px";
    canvas.style.left = Math.max(0, Math.floor((innerWidth - width * scale) / 2)) + "px";
    canvas.style.top = Math.max(0, Math.floor((innerHeight - height * scale) / 2)) + "px";
  }
  addEventListener("resize", fit);

  function modifiers(e) {
    return (e.shiftKey ? Shift.Shift : 0) | (e.altKey ? Shift.Alt : 0) | (e.ctrlKey ? Shift.Ctrl : 0);
  }

  function position(e) {
    const r = canvas.getBoundingClientRect();
    return {
      x: Math.floor((e.clientX - r.left) * width / r.width),
      y: Math.floor((e.clientY - r.top) * height / r.height),
    };
  }

  // Sounds: the page may sound only after the player's first click or key.
  let audio = null, source = null, ended = [];
  function unlockAudio() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try { audio = new Context(); } catch (e) { return; }
    }
    if (audio.state === "suspended") audio.resume();
  }
  function finished() {
    const waiters = ended;
    ended = [];
    waiters.forEach(resolve => resolve());
  }

  // Mouse buttons as the screen counts them: left, right, middle.
  const buttons = { 0: 0, 2: 1, 1: 2 };
  let last = { time: -1e9, x: 0, y: 0, button: -1, clicks: 0 };
  canvas.addEventListener("pointerdown", e => {
    unlockAudio();
    canvas.focus();
    if (!(e.button in buttons)) return;
    e.preventDefault();
    canvas.setPointerCapture(e.pointerId);
    const p = position(e), button = buttons[e.button];
    // A second press soon and near the first is a double click.
    const again = button === last.button && e.timeStamp - last.time < 500 &&
                  Math.abs(p.x - last.x) <= 2 && Math.abs(p.y - last.y) <= 2;
    const clicks = again ? last.clicks + 1 : 1;
    last = { time: e.timeStamp, x: p.x, y: p.y, button, clicks };
    push({ type: Type.MouseDown, x: p.x, y: p.y, button, clicks: clicks % 2 === 0 ? 2 : 1,
           shift: modifiers(e) });
  });
  canvas.addEventListener("pointerup", e => {
    if (!(e.button in buttons)) return;
    e.preventDefault();
    if (canvas.hasPointerCapture(e.pointerId)) canvas.releasePointerCapture(e.pointerId);
    const p = position(e);
    push({ type: Type.MouseUp, x: p.x, y: p.y, button: buttons[e.button], shift: modifiers(e) });
  });
  canvas.addEventListener("pointermove", e => {
    const p = position(e);
    push({ type: Type.MouseMove, x: p.x, y: p.y, shift: modifiers(e) });
  });
  canvas.addEventListener("contextmenu", e => e.preventDefault());

  const named = {
    Backspace: 0x08, Tab: 0x09, Enter: 0x0D, NumpadEnter: 0x0D, Escape: 0x1B, Space: 0x20,
    PageUp: 0x21, PageDown: 0x22, End: 0x23, Home: 0x24, ArrowLeft: 0x25, ArrowUp: 0x26,
    ArrowRight: 0x27, ArrowDown: 0x28, Insert: 0x2D, Delete: 0x2E,
    ShiftLeft: 0x10, ShiftRight: 0x10, ControlLeft: 0x11, ControlRight: 0x11,
    AltLeft: 0x12, AltRight: 0x12,
  };
  function keyCode(e) {
    if (/^[a-zA-Z]$/.test(e.key)) return e.key.toUpperCase().charCodeAt(0);
    let m = /^Key([A-Z])$/.exec(e.code);
    if (m) return m[1].charCodeAt(0);
    m = /^Digit([0-9])$/.exec(e.code);
    if (m) return m[1].charCodeAt(0);
    m = /^F([0-9]+)$/.exec(e.code);
    if (m && +m[1] >= 1 && +m[1] <= 12) return 0x70 + +m[1] - 1;
    return named[e.code] || 0;
  }
  // Keys the browser keeps for itself: reload, full screen, its tools.
  const browserKeys = new Set(["F5", "F11", "F12"]);
  addEventListener("keydown", e => {
    unlockAudio();
    const key = keyCode(e);
    if (key && !browserKeys.has(e.code)) {
      e.preventDefault();
      push({ type: Type.KeyDown, key, shift: modifiers(e) });
    }
    if ([...e.key].length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      push({ type: Type.Text, text: e.key });
    }
  });
  addEventListener("keyup", e => {
    const key = keyCode(e);
    if (!key || browserKeys.has(e.code)) return;
    e.preventDefault();
    push({ type: Type.KeyUp, key, shift: modifiers(e) });
  });

  return {
    queue,
    push,
    soundsPlayed: 0,
    // Whether the program waits for input with none left to handle (the tests' sign that a
    // click has had its effect).
    idle() {
      return waiting !== null && queue.length === 0;
    },
    // Resolves once an event is queued.
    nextEvent() {
      return new Promise(resolve => {
        if (queue.length) resolve();
        else waiting = resolve;
      });
    },
    // Mounts the browser's storage (IndexedDB) at the directory and reads what an earlier
    // visit saved there; resolves to 0, or 1 when the storage cannot be read.
    mountStorage(directory) {
      return new Promise(resolve => {
        try {
          FS.mkdir(directory);
          FS.mount(IDBFS, {}, directory);
        } catch (e) {
          console.error("Browser-Speicher nicht verfügbar:", e);
          resolve(1);
          return;
        }
        FS.syncfs(true, err => {
          if (err) console.error("Browser-Speicher nicht lesbar:", err);
          resolve(err ? 1 : 0);
        });
      });
    },
    // Writes the storage through to IndexedDB; resolves to 0, or 1 when that failed.
    syncStorage() {
      return new Promise(resolve => FS.syncfs(false, err => {
        if (err) console.error("Speichern im Browser fehlgeschlagen:", err);
        resolve(err ? 1 : 0);
      }));
    },
    setScreenSize(w, h) {
      width = canvas.width = w;
      height = canvas.height = h;
      fit();
    },
    putPixels(rgba, x, y, w, h) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba), w, h), x, y);
      if (canvas.style.display !== "block") {
        canvas.style.display = "block";
        status.style.display = "none";
        fit();
        // The moment the first frame is shown, for the start-up benchmark and the tests.
        window.dnkFirstFrame = performance.now();
      }
    },
    playSamples(samples, channels, frames, rate) {
      this.stopSamples();
      if (!audio || audio.state !== "running") return false;
      let s;
      try {
        const buffer = audio.createBuffer(channels, frames, rate);
        for (let c = 0; c < channels; ++c)
          buffer.copyToChannel(samples.subarray(c * frames, (c + 1) * frames), c);
        s = audio.createBufferSource();
        s.buffer = buffer;
        s.connect(audio.destination);
      } catch (e) {
        return false; // a format Web Audio does not take: nothing heard
      }
      s.onended = () => {
        if (source !== s) return;
        source = null;
        finished();
      };
      source = s;
      s.start();
      ++this.soundsPlayed;
      return true;
    },
    stopSamples() {
      if (!source) return;
      const s = source;
      source = null;
      s.onended = null;
      try { s.stop(); } catch (e) { }
      finished();
    },
    samplesEnded() {
      return source ? new Promise(resolve => ended.push(resolve)) : Promise.resolve();
    },
    // The game's lines for a screen reader: the live region says each as it comes.
    announce(text) {
      document.getElementById("ansage").textContent = text;
    },
    ended() {
      status.textContent = "Denko Maxidrall wurde beendet. Neu laden, um wieder zu spielen.";
      status.style.display = "block";
      canvas.style.display = "none";
    },
  };
})();
