// The page's side of the web backend: the canvas that shows the screen, the queue of pointer,
// touch and keyboard events, the hidden text input for an on-screen keyboard, the sounds through
// Web Audio, and the browser's storage for the files the game saves.

// The game speaks the page's language.
Module.preRun = (Module.preRun || []).concat(() => { ENV.DNK_LANG = dnkTexts.language; });

Module.dnk = (() => {
  const canvas = document.getElementById("screen");
  const status = document.getElementById("status");
  const textInput = document.getElementById("text");
  const context = canvas.getContext("2d");
  // The screen's own pixels, one canvas pixel each; the shown canvas has device pixels.
  const frame = document.createElement("canvas");
  const frameContext = frame.getContext("2d");
  const Type = { MouseMove: 0, MouseDown: 1, MouseUp: 2, KeyDown: 3, KeyUp: 4, Text: 5 };
  const Shift = { Shift: 1, Alt: 2, Ctrl: 4 };
  const queue = [];
  let waiting = null;
  // The screen's size, and the part of the picture shown: the screen, or on a phone all of the
  // picture while a window reaches into the room beside the screen.
  let screenSize = [frame.width, frame.height];
  let width = frame.width, height = frame.height;
  // Where the program's focus is, as it said when it last waited for input.
  const focus = { dialog: false, field: false };

  function push(event) {
    queue.push(event);
    if (waiting) {
      const resolve = waiting;
      waiting = null;
      resolve();
    }
  }

  // The viewport in CSS and in device pixels: the canvas covers it.
  function viewport() {
    const ratio = window.devicePixelRatio || 1;
    const r = canvas.getBoundingClientRect();
    return { css: [innerWidth, innerHeight], ratio,
             device: [Math.round(r.width * ratio), Math.round(r.height * ratio)] };
  }

  // The canvas covers the viewport with one of its pixels on each device pixel, so no edge of
  // the screen falls between device pixels at any ratio. The part of the picture shown (the
  // screen, or the room beside it too) shows at the largest whole scale that fits, centred on
  // black; a viewport smaller than it (a window made small after the start) shows it shrunk
  // rather than cut off.
  const place = { x: 0, y: 0, scale: 1 };
  function fit() {
    const v = viewport();
    if (canvas.width !== v.device[0] || canvas.height !== v.device[1]) {
      canvas.width = v.device[0];
      canvas.height = v.device[1];
    }
    const fits = Math.min(v.device[0] / width, v.device[1] / height);
    place.scale = fits >= 1 ? Math.floor(fits) : fits;
    place.x = Math.max(0, Math.floor((v.device[0] - width * place.scale) / 2));
    place.y = Math.max(0, Math.floor((v.device[1] - height * place.scale) / 2));
    context.fillStyle = "#000";
    context.fillRect(0, 0, canvas.width, canvas.height);
    show(0, 0, width, height);
  }
  addEventListener("resize", fit);

  // Copies a part of the picture onto the canvas, each pixel a block of scale x scale; what lies
  // beyond the part shown stays off.
  function show(x, y, w, h) {
    w = Math.min(w, width - x);
    h = Math.min(h, height - y);
    if (w <= 0 || h <= 0) return;
    const s = place.scale;
    context.imageSmoothingEnabled = s < 1;
    context.drawImage(frame, x, y, w, h, place.x + x * s, place.y + y * s, w * s, h * s);
  }

  function modifiers(e) {
    return (e.shiftKey ? Shift.Shift : 0) | (e.altKey ? Shift.Alt : 0) | (e.ctrlKey ? Shift.Ctrl : 0);
  }

  // The screen pixel under the pointer; on the black around the screen, the nearest edge's.
  function position(e) {
    const r = canvas.getBoundingClientRect();
    const x = (e.clientX - r.left) * canvas.width / r.width;
    const y = (e.clientY - r.top) * canvas.height / r.height;
    return {
      x: Math.min(width - 1, Math.max(0, Math.floor((x - place.x) / place.scale))),
      y: Math.min(height - 1, Math.max(0, Math.floor((y - place.y) / place.scale))),
    };
  }

  // Sounds: the page may sound only after the player's first click, tap or key.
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

  // Pointers: a mouse, a finger or a pen. A tap is a click where the finger touches (the
  // pointer moves there first, as a mouse would have); the carried peg follows the finger while
  // it touches and stays where it is lifted. Two presses soon and near are a double click: near
  // is two screen pixels for a mouse, about a fingertip for a touch.
  const buttons = { 0: 0, 2: 1, 1: 2 };
  let last = { time: -1e9, x: 0, y: 0, button: -1, clicks: 0 };
  let lastMove = null;
  function near(e, p) {
    const tolerance = touched(e) ? Math.ceil(24 * viewport().ratio / place.scale) : 2;
    return Math.abs(p.x - last.x) <= tolerance && Math.abs(p.y - last.y) <= tolerance;
  }
  // A finger's or a pen's events are marked: the game forgives where a tap lands.
  function touched(e) {
    return e.pointerType === "touch" || e.pointerType === "pen";
  }
  function moveTo(p, e) {
    if (lastMove && lastMove.x === p.x && lastMove.y === p.y) return;
    lastMove = p;
    push({ type: Type.MouseMove, x: p.x, y: p.y, shift: modifiers(e), touch: touched(e) });
  }
  canvas.addEventListener("pointerdown", e => {
    unlockAudio();
    if (!focus.field) canvas.focus({ preventScroll: true });
    if (!(e.button in buttons)) return;
    e.preventDefault();
    canvas.setPointerCapture(e.pointerId);
    const p = position(e), button = buttons[e.button];
    moveTo(p, e);
    const again = button === last.button && e.timeStamp - last.time < 500 && near(e, p);
    const clicks = again ? last.clicks + 1 : 1;
    last = { time: e.timeStamp, x: p.x, y: p.y, button, clicks };
    push({ type: Type.MouseDown, x: p.x, y: p.y, button, clicks: clicks % 2 === 0 ? 2 : 1,
           shift: modifiers(e), touch: touched(e) });
  });
  function release(e) {
    if (!(e.button in buttons) && e.type !== "pointercancel") return;
    e.preventDefault();
    if (canvas.hasPointerCapture(e.pointerId)) canvas.releasePointerCapture(e.pointerId);
    const p = position(e);
    moveTo(p, e);
    push({ type: Type.MouseUp, x: p.x, y: p.y, button: buttons[e.button] || 0,
           shift: modifiers(e), touch: touched(e) });
    // The on-screen keyboard opens only in answer to the player's touch.
    if (focus.field) textInput.focus({ preventScroll: true });
  }
  canvas.addEventListener("pointerup", release);
  canvas.addEventListener("pointercancel", release);
  canvas.addEventListener("pointermove", e => moveTo(position(e), e));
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

  // The keys the page takes from the browser for the game, each with the modifiers held with it
  // (of Shift, Alt, Ctrl, as "alt+shift") and where the focus must be: anywhere, in a dialog
  // (a menu is open, or a window other than the game's main window is active) or in an edit
  // field. Every other key
  // stays the browser's: reload, address bar, tabs, find, bookmarks, zoom, history, full screen,
  // its tools, Tab and the page keys outside a dialog.
  const letters = [..."ABCDEFGHIJKLMNOPQRSTUVWXYZ"].map(c => "Key" + c);
  const digits = [..."0123456789"].map(c => "Digit" + c);
  const takenKeys = [
    { codes: ["AltLeft", "AltRight"], mods: ["alt", "alt+shift"], where: "anywhere" },
    { codes: [...letters, ...digits], mods: ["alt", "alt+shift"], where: "anywhere" },
    { codes: ["F4"], mods: ["alt"], where: "anywhere" },
    { codes: ["F10"], mods: [""], where: "anywhere" },
    // The help, and the rows read back to a screen reader.
    { codes: ["F1", "F3", "F4"], mods: [""], where: "anywhere" },
    // The board's cursor (its digits, plus and minus come as typed characters).
    { codes: ["PageUp", "PageDown", "F2"], mods: [""], where: "anywhere" },
    { codes: ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"], mods: ["", "shift"],
      where: "anywhere" },
    { codes: ["Enter", "NumpadEnter", "Escape", "Space", "Backspace", "Delete"],
      mods: ["", "shift"], where: "anywhere" },
    { codes: ["ShiftLeft", "ShiftRight"], mods: ["shift", "alt+shift"], where: "anywhere" },
    { codes: ["Tab"], mods: ["", "shift"], where: "dialog" },
    { codes: [...letters, ...digits], mods: ["", "shift"], where: "dialog" },
    { codes: [...letters, ...digits], mods: ["", "shift"], where: "field" },
    { codes: ["Home", "End"], mods: ["", "shift"], where: "field" },
    { codes: ["Home", "End"], mods: [""], where: "dialog" },
    { codes: ["Insert"], mods: ["shift", "ctrl"], where: "field" },
    { codes: ["KeyC", "KeyX"], mods: ["ctrl"], where: "field" },
  ];
  function held(e) {
    return [e.altKey && "alt", e.ctrlKey && "ctrl", e.shiftKey && "shift"].filter(Boolean).join("+");
  }
  function takes(e) {
    if (e.metaKey) return false;
    const mods = held(e);
    return takenKeys.some(k => k.codes.includes(e.code) && k.mods.includes(mods) &&
                               (k.where === "anywhere" || focus[k.where]));
  }
  // A character typed goes to the game in a field, in a dialog (where a letter alone presses
  // the control it underlines), and anywhere when the board's cursor takes it; AltGr with a key
  // types its third character.
  const boardCharacters = "0123456789+-";
  function typed(e) {
    const altGr = e.getModifierState && e.getModifierState("AltGraph");
    return [...e.key].length === 1 && (altGr || (!e.ctrlKey && !e.altKey)) && !e.metaKey &&
           (focus.field || focus.dialog || boardCharacters.includes(e.key));
  }
  // Text that no key of the game's announced (a character without a key code, a phone's
  // keyboard): a key the game knows to be a typing key goes first, as the desktop's
  // keyboards send one before every character, so that the text is not taken for the
  // character of the key before.
  const TypingKey = 0xE5;
  function typeText(text) {
    push({ type: Type.KeyDown, key: TypingKey, shift: 0 });
    push({ type: Type.Text, text });
    push({ type: Type.KeyUp, key: TypingKey, shift: 0 });
  }
  const down = new Set(); // keys taken at their press, whose release goes to the game too
  addEventListener("keydown", e => {
    unlockAudio();
    if (e.isComposing) return;
    const key = keyCode(e);
    const taken = key && takes(e);
    if (taken) {
      e.preventDefault();
      down.add(e.code);
      push({ type: Type.KeyDown, key, shift: modifiers(e) });
    }
    if (typed(e)) {
      e.preventDefault();
      if (taken) push({ type: Type.Text, text: e.key });
      else typeText(e.key);
    }
  });
  addEventListener("keyup", e => {
    if (!down.delete(e.code)) return;
    e.preventDefault();
    push({ type: Type.KeyUp, key: keyCode(e), shift: modifiers(e) });
  });

  // The hidden text input: it has the focus while an edit field of the game has it, so that a
  // phone opens its keyboard; what is typed there (keys that a keyboard handler above did not
  // take) goes to the field, as does a paste.
  function pressKey(key) {
    push({ type: Type.KeyDown, key, shift: 0 });
    push({ type: Type.KeyUp, key, shift: 0 });
  }
  const inputKeys = { deleteContentBackward: 0x08, deleteContentForward: 0x2E,
                      insertLineBreak: 0x0D, insertParagraph: 0x0D };
  textInput.addEventListener("beforeinput", e => {
    if (e.isComposing) return;
    if (e.inputType in inputKeys) {
      e.preventDefault();
      pressKey(inputKeys[e.inputType]);
    } else if (e.data) {
      e.preventDefault();
      typeText(e.data);
    }
  });
  function takeTyped() {
    if (!textInput.value) return;
    typeText(textInput.value);
    textInput.value = "";
  }
  textInput.addEventListener("compositionend", takeTyped);
  textInput.addEventListener("input", e => { if (!e.isComposing) takeTyped(); });

  function setFocus(dialog, field) {
    focus.dialog = dialog;
    focus.field = field;
    // Tab reaches the text input only while a field of the game takes typing.
    textInput.tabIndex = field ? 0 : -1;
    const active = document.activeElement;
    if (field && active !== textInput) textInput.focus({ preventScroll: true });
    else if (!field && active === textInput) canvas.focus({ preventScroll: true });
  }

  // The browser's storage. Without it (no IndexedDB, or refused) the game plays all the same
  // and the page says once that nothing will be kept.
  let storage = true, persistAsked = false;
  function withoutStorage(why) {
    console.warn("Browser storage unavailable:", why);
    storage = false;
    document.getElementById("notice-text").textContent = dnkTexts.text("nothingKept");
    const notice = document.getElementById("notice");
    notice.style.display = "block";
    document.getElementById("notice-ok").onclick = () => { notice.style.display = "none"; };
  }
  // Reads the storage from IndexedDB (`populate`) or writes it there; resolves to the error,
  // or null.
  function syncfs(populate) {
    return new Promise(resolve => {
      try {
        FS.syncfs(populate, err => resolve(err || null));
      } catch (e) {
        resolve(e);
      }
    });
  }
  // The storage's lock, which every tab of the page takes turns with. Where the browser has no
  // Web Locks, or refuses them, there is no lock and nothing waits.
  const storageLock = "dnk-storage";
  const heldLocks = new Map();
  let lastLock = 0;
  function takeLock() {
    const token = ++lastLock;
    return new Promise(resolve => {
      const granted = () => new Promise(release => {
        heldLocks.set(token, release);
        resolve(token);
      });
      try {
        navigator.locks.request(storageLock, granted).catch(e => {
          console.warn("Web Locks refused:", e);
          resolve(-1);
        });
      } catch (e) {
        console.warn("Web Locks refused:", e);
        resolve(-1);
      }
    });
  }
  // Opens the storage's own database (at the version it has, or a new and empty one, which the
  // storage then sets up as it would have).
  function indexedDbWorks(name) {
    return new Promise(resolve => {
      let request;
      try {
        request = indexedDB.open(name);
      } catch (e) {
        resolve(false);
        return;
      }
      // A browser that neither opens nor refuses counts as refusing.
      const timer = setTimeout(() => resolve(false), 5000);
      request.onsuccess = () => { clearTimeout(timer); request.result.close(); resolve(true); };
      request.onerror = () => { clearTimeout(timer); resolve(false); };
      request.onblocked = () => { clearTimeout(timer); resolve(false); };
    });
  }

  return {
    queue,
    push,
    frame,
    // Where the screen shows: its corner in device pixels, the device pixels of a pixel, and the
    // part of the picture shown.
    placement() {
      return Object.assign({ ratio: viewport().ratio, part: [width, height] }, place);
    },
    // The screen's size, which the picture may exceed.
    screenSize() {
      return screenSize.slice();
    },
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
    setFocus,
    // The viewport in CSS and in device pixels, for the choice of the screen.
    viewport() {
      const v = viewport();
      return [...v.css, ...v.device];
    },
    // Mounts the browser's storage (IndexedDB) at the directory and reads what an earlier
    // visit saved there; resolves to 0, or 1 when there is no storage to read.
    async mountStorage(directory) {
      try {
        FS.mkdir(directory);
        if (typeof indexedDB === "undefined" || !indexedDB) throw "no IndexedDB";
        if (!await indexedDbWorks(directory)) throw "IndexedDB refused";
        FS.mount(IDBFS, {}, directory);
        const err = await syncfs(true);
        if (err) throw err;
        return 0;
      } catch (e) {
        withoutStorage(e);
        return 1;
      }
    },
    // Writes the storage through to IndexedDB; resolves to 0, or 1 when that failed. Without
    // storage the files stay for this visit, as the page has said.
    async syncStorage() {
      if (!storage) return 0;
      // Asked once, at the first save: keep the saves when the browser runs short of space.
      if (!persistAsked && navigator.storage && navigator.storage.persist) {
        persistAsked = true;
        navigator.storage.persist().catch(() => {});
      }
      const err = await syncfs(false);
      if (err) console.error("Saving in the browser failed:", err);
      return err ? 1 : 0;
    },
    // The storage lock's name in the browser's Web Locks.
    storageLock,
    // Waits until no other tab holds the storage's lock, then reads the storage afresh, so that
    // what another tab saved is there; resolves to the lock's token for `unlockStorage`, or -1
    // where there is nothing to share or no lock to take.
    async lockStorage() {
      if (!storage || !navigator.locks) return -1;
      const token = await takeLock();
      if (token < 0) return -1;
      const err = await syncfs(true);
      if (err) console.error("Browser storage unreadable:", err);
      return token;
    },
    unlockStorage(token) {
      const release = heldLocks.get(token);
      heldLocks.delete(token);
      if (release) release();
    },
    setScreenSize(w, h, pictureWidth, pictureHeight) {
      screenSize = [w, h];
      frame.width = pictureWidth;
      frame.height = pictureHeight;
      width = w;
      height = h;
      fit();
    },
    showPart(w, h) {
      width = w;
      height = h;
      fit();
    },
    // Puts pixels of the program's (rows of RGBA bytes) into the screen's picture.
    putPixels(rgba, x, y, w, h) {
      // The program's pixels where they lie, not a copy of them.
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      frameContext.putImageData(new ImageData(pixels, w, h), x, y);
    },
    // Shows a part of the picture that the program has put.
    showPixels(x, y, w, h) {
      show(x, y, w, h);
      // The latest frame shown: once the game waits for input, when its picture was complete.
      window.dnkLastFrame = performance.now();
      if (canvas.style.visibility !== "visible") {
        canvas.style.visibility = "visible";
        status.style.display = "none";
        fit();
        // The moment the first frame is shown, for the start-up benchmark and the tests.
        window.dnkFirstFrame = performance.now();
        if (Module.onFirstFrame) Module.onFirstFrame();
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
    // The game's lines for a screen reader: each a new line of the live region's log, so that
    // every one is said as it comes, one said before included; the oldest lines go.
    announce(text) {
      const log = document.getElementById("ansage");
      const line = document.createElement("p");
      line.textContent = text;
      log.appendChild(line);
      while (log.childElementCount > 12) log.firstElementChild.remove();
    },
    ended() {
      textInput.blur();
      window.dnkEnd(dnkTexts.text("ended"));
    },
  };
})();
