// The game's page: checks what the browser can do, holds the one game of this
// site (Web Locks), keeps the data folder in IndexedDB, sizes the canvas to
// the screen, and starts the game. Whatever stops it is said in plain words.
(() => {
  'use strict';
  const $ = (id) => document.getElementById(id);
  const card = $('card'), words = $('words'), bar = $('bar'), fill = $('fill'), again = $('again');
  const canvas = $('canvas'), fullscreen = $('fullscreen');
  const DATA = '/data';

  function say(title, text, retry) {
    card.hidden = false;
    canvas.classList.remove('shown');
    bar.hidden = true;
    words.textContent = '';
    const strong = document.createElement('strong');
    strong.textContent = title;
    words.append(strong, text);
    again.hidden = !retry;
    document.body.dataset.state = 'stopped';
  }
  again.addEventListener('click', () => location.reload());

  // The game fills a phone's screen; a wider window gets a phone-shaped column.
  function gameBox() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const w = vw / vh > 3 / 4 ? Math.round(vh * 9 / 16) : vw;
    const ratio = window.devicePixelRatio || 1;
    return { css: [w, vh], pixels: [Math.round(w * ratio), Math.round(vh * ratio)] };
  }
  function place() {
    const box = gameBox();
    canvas.style.width = box.css[0] + 'px';
    canvas.style.height = box.css[1] + 'px';
    return box;
  }

  // What the query asks of the game: settings, a level, the log.
  function gameArguments(box) {
    const args = ['--data-dir', DATA, '--window', box.pixels[0] + 'x' + box.pixels[1]];
    const query = new URLSearchParams(location.search);
    for (const s of query.getAll('set')) args.push('--set', s);
    if (query.has('notification')) args.push('--notification', query.get('notification'));
    if (query.has('log')) args.push('--log');
    return args;
  }

  // The data folder lives in memory while the game runs and is copied into
  // IndexedDB after every change. A save counts as kept once the copy that
  // began after it is committed: saved() waits for that, and while one is
  // still on its way the browser asks before the page is closed.
  const store = {
    written: 0, kept: 0, copying: false, again: false, timer: 0, waiting: [], failed: '',
    changed() {
      this.written++;
      if (!this.timer) this.timer = setTimeout(() => { this.timer = 0; this.copy(); }, 0);
    },
    copy() {
      if (this.copying) { this.again = true; return; }
      this.copying = true;
      const upTo = this.written;
      FS.syncfs(false, (err) => {
        this.copying = false;
        if (err) this.failed = String(err && err.message || err);
        else { this.kept = Math.max(this.kept, upTo); this.failed = ''; }
        this.waiting = this.waiting.filter((w) => (w.ticket <= this.kept ? (w.done(), false) : true));
        if (this.again || this.kept < this.written) { this.again = false; this.copy(); }
      });
    },
    saved() {
      const ticket = this.written;
      if (this.kept >= ticket) return Promise.resolve();
      return new Promise((done) => this.waiting.push({ ticket, done }));
    },
    pending() { return this.kept < this.written; },
  };
  let restarting = false;
  window.addEventListener('beforeunload', (e) => {
    if (store.pending() && !restarting) { e.preventDefault(); e.returnValue = ''; }
  });

  function watchStorage() {
    const under = (p) => typeof p === 'string' && (p === DATA || p.startsWith(DATA + '/'));
    for (const name of ['write', 'rename', 'unlink', 'rmdir', 'mkdir', 'truncate']) {
      const original = FS[name];
      FS[name] = function (...args) {
        const result = original.apply(this, args);
        const path = typeof args[0] === 'string' ? args[0] : args[0] && args[0].path;
        if (under(path)) store.changed();
        return result;
      };
    }
  }

  function progress(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) fill.style.width = Math.max(4, Math.round(100 * Number(m[1]) / Number(m[2]))) + '%';
  }

  function showGame() {
    card.hidden = true;
    canvas.classList.add('shown');
    document.body.dataset.state = 'running';
    fullscreen.hidden = !document.fullscreenEnabled;
  }
  fullscreen.addEventListener('click', () => {
    const done = () => canvas.focus();
    if (document.fullscreenElement) document.exitFullscreen().then(done, done);
    else document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(done, done);
  });
  document.addEventListener('fullscreenchange', () => {
    fullscreen.hidden = !!document.fullscreenElement || !document.fullscreenEnabled;
  });

  function resized() {
    const box = place();
    if (window.Module && Module.calledRun)
      Module.ccall('quenby_page_resize', null, ['number', 'number'], box.pixels);
  }
  window.addEventListener('resize', resized);
  if (window.screen && screen.orientation) screen.orientation.addEventListener('change', resized);
  // A zoom or a move to another screen changes the pixel ratio without a resize.
  (function watchRatio() {
    const q = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    q.addEventListener('change', () => { resized(); watchRatio(); }, { once: true });
  })();

  function start() {
    // Asks the browser not to clear the saved game when space runs short (it may say no).
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    const box = place();
    window.quenby = { saved: () => store.saved(), pending: () => store.pending(), frames: [] };
    window.Module = {
      canvas,
      arguments: gameArguments(box),
      preRun: [() => {
        FS.mkdir(DATA);
        FS.mount(IDBFS, {}, DATA);
        Module.addRunDependency('quenby-store');
        FS.syncfs(true, (err) => {
          if (err) {
            say('Quenby cannot read its saved game', 'The browser did not let the page read its storage. Reload the page to try again.', true);
            return;
          }
          watchStorage();
          Module.removeRunDependency('quenby-store');
        });
      }],
      onRuntimeInitialized: showGame,
      setStatus: progress,
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      onAbort: () => say('Quenby stopped', 'Something went wrong inside the game. Your progress up to the last save is kept; reload the page to go on.', true),
      quenbyStore: store,
      // A save put in place: the next start reads it, once it is kept.
      quenbyRestart: () => {
        restarting = true;
        say('Loading your save', 'Quenby starts again with the save you chose.', false);
        bar.hidden = false;
        store.changed();
        store.saved().then(() => location.reload());
      },
      quenbyEnded: () => store.saved().then(() => say('See you soon', 'The game is closed and your progress is kept. Reload the page to play again.', true)),
    };
    const script = document.createElement('script');
    script.src = 'quenby.js';
    script.onerror = () => say('Quenby did not load', 'The game could not be fetched. Check the connection and try again.', true);
    document.body.append(script);
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('This browser cannot run Quenby', 'Quenby needs WebAssembly, which this browser lacks or has switched off. A current Chrome, Firefox, Safari or Edge runs it.');
    return;
  }
  if (!window.indexedDB) {
    say('Quenby cannot keep your game here', 'This browser does not let pages keep files (private browsing may forbid it), so progress would be lost. Open the page in a normal window.');
    return;
  }
  const probe = indexedDB.open('quenby-storage-check');
  probe.onerror = () => say('Quenby cannot keep your game here', 'This browser does not let pages keep files (private browsing may forbid it), so progress would be lost. Open the page in a normal window.');
  probe.onsuccess = () => {
    probe.result.close();
    if (!navigator.locks) { start(); return; }
    // One game per site, as the desktop has one per data folder: a second tab
    // would save over the first one's progress.
    navigator.locks.request('quenby-game', { ifAvailable: true }, (lock) => {
      if (!lock) {
        say('Quenby is open in another tab', 'Play on there, or close it and this page goes on by itself. One game at a time keeps your progress safe.', true);
        // Its turn comes when the other tab lets the game go: the page starts afresh then.
        navigator.locks.request('quenby-game', () => { location.reload(); return new Promise(() => {}); });
        return undefined;
      }
      start();
      return new Promise(() => {});  // held for as long as this page lives
    });
  };
})();
