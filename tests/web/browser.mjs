// What the web tests and benchmarks share: Debian's chromium found and
// started headless, the page served by scripts/web-serve, a local time server
// from the desktop build, the desktop build's own play of the same steps, and
// pictures compared in the browser.
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname, resolve, delimiter } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';

const here = dirname(fileURLToPath(import.meta.url));
export const source = resolve(here, '..', '..');

export function options(argv = process.argv.slice(2)) {
  const o = { site: join(source, 'build-web', 'site'), build: join(source, 'build') };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--site') o.site = argv[++i];
    else if (argv[i] === '--build') o.build = argv[++i];
    else if (argv[i] === '--out') o.out = argv[++i];
  }
  if (!existsSync(join(o.site, 'quenby.wasm')))
    throw new Error(`no web build in ${o.site} (scripts/web-build makes it)`);
  return o;
}

// QUENBY_CHROMIUM, else chromium (or chromium-browser) on PATH.
export function findChromium() {
  if (process.env.QUENBY_CHROMIUM) return process.env.QUENBY_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = join(dir, name);
      if (existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (Debian: apt-get install chromium; or set QUENBY_CHROMIUM)');
}

export async function launch() {
  const { chromium } = await import('playwright-core');
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // Chromium refuses to start as root with its sandbox; anyone else keeps it.
    chromiumSandbox: !root,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

// A child whose first line of output names where it listens.
function serving(command, args, pattern) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((done, fail) => {
    const lines = createInterface({ input: child.stdout });
    lines.once('line', (line) => {
      const m = pattern.exec(line);
      if (!m) fail(new Error(`${command} said: ${line}`));
      else done({ child, address: m[1] });
    });
    child.once('exit', (code) => fail(new Error(`${command} ended (${code}) before it listened`)));
  });
}

export async function servers(o) {
  const web = await serving(join(source, 'scripts', 'web-serve'), [o.site], / at (http:\/\/\S+)/);
  const time = await serving(join(o.build, 'quenby-timeserver'), ['--port', '0', '--quiet'], /listening on (http:\/\/\S+)/);
  return {
    page: web.address,
    timeServer: time.address,
    stop() { web.child.kill(); time.child.kill(); },
  };
}

export function scratch(name) {
  return mkdtempSync(join(tmpdir(), `quenby-${name}-`));
}

// The desktop game playing a script at the same window size, headless, with
// the built-in player's pointer events traced.
export function desktopRun(o, { window, dataDir, settings, script }) {
  const scriptFile = join(dataDir, '..', `script-${Date.now()}.txt`);
  writeFileSync(scriptFile, script);
  const args = ['--headless', '--window', window, '--data-dir', dataDir, '--trace-pointer', '--script', scriptFile];
  for (const s of settings) args.push('--set', s);
  const run = spawnSync(join(o.build, 'quenby'), args, { encoding: 'utf8', timeout: 120000 });
  if (run.status !== 0) throw new Error(`the desktop game failed (${run.status}): ${run.stdout}\n${run.stderr}`);
  const drags = [];
  for (const line of run.stdout.split('\n')) {
    const m = /^pointer (down|move|up) (\S+) (\S+) frame (\d+)/.exec(line);
    if (m) drags.push({ kind: m[1], x: Number(m[2]), y: Number(m[3]), frame: Number(m[4]) });
    const k = /^key back frame (\d+)/.exec(line);
    if (k) drags.push({ kind: 'back', frame: Number(k[1]) });
  }
  return { drags, output: run.stdout };
}

// A saved file as the desktop's tool prints it (JSON).
export function dump(o, file) {
  const run = spawnSync(join(o.build, 'quenby-save'), ['dump', file], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`quenby-save dump ${file}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

export const containers = ['ProgressContainer', 'UserDataContainer', 'SkinsContainer', 'CakesContainer']
  .map((c) => `.databases/_Scripts.Database.Containers.${c}.bytes`);

// The page's data folder files, copied out to a folder here.
export async function copyData(page, to) {
  const files = await page.evaluate((names) => names.map((n) => {
    try { return [n, Array.from(FS.readFile('/data/' + n))]; } catch (e) { return [n, null]; }
  }), containers);
  for (const [name, bytes] of files) {
    if (!bytes) continue;
    mkdirSync(dirname(join(to, name)), { recursive: true });
    writeFileSync(join(to, name), Buffer.from(bytes));
  }
  return to;
}

// Waits until the page's game runs (its loading is over).
export async function running(page) {
  await page.waitForFunction(() => document.body.dataset.state === 'running', null, { timeout: 30000 });
}

// The game at a phone's viewport with touch, started with `settings` (KEY=VALUE)
// and the local time server; `errors` gathers what the page throws.
export async function openPhone(browser, servers, size, settings) {
  const context = await browser.newContext({ viewport: size, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const query = settings.concat(`timeServer=${servers.timeServer}`).map((s) => 'set=' + encodeURIComponent(s)).join('&');
  await page.goto(`${servers.page}?${query}`);
  await running(page);
  return { page, errors };
}

// Waits in the page until the game has logged that a level started.
export async function levelStarted(page, timeout = 20000) {
  await page.waitForFunction(() => {
    try {
      return new TextDecoder().decode(FS.readFile('/data/analytics.jsonl')).includes('"QUENBY_START"');
    } catch (e) { return false; }
  }, null, { timeout, polling: 50 });
}

export async function frames(page, n) {
  await page.evaluate((count) => new Promise((done) => {
    const step = (left) => (left <= 0 ? done() : requestAnimationFrame(() => step(left - 1)));
    step(count);
  }), n);
}

// The traced pointer replayed as a finger: a touch event per traced event,
// with at least as many animation frames between them as the desktop had;
// the Back key is Escape.
export async function replayTouches(page, drags) {
  const cdp = await page.context().newCDPSession(page);
  let last = drags.length ? drags[0].frame : 0;
  let down = false;
  for (const d of drags) {
    await frames(page, Math.max(1, Math.ceil((d.frame - last) * 1.2)));
    last = d.frame;
    if (d.kind === 'back') {
      await page.keyboard.press('Escape');
      continue;
    }
    const type = d.kind === 'down' ? 'touchStart' : d.kind === 'up' ? 'touchEnd' : 'touchMove';
    // A move with no finger down is the desktop's hover; a touch screen has none.
    if (type === 'touchMove' && !down) continue;
    await cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: d.x, y: d.y, id: 1, radiusX: 1, radiusY: 1, force: 1 }],
    });
    down = type !== 'touchEnd';
  }
  await cdp.detach();
}

// How two pictures of one size differ: the share of pixels whose largest
// channel difference passes `threshold`, and the mean difference. Compared in
// the browser, which reads PNG itself.
export async function compare(browser, a, b, threshold = 48) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async ([x, y, limit]) => {
      const load = async (b64) => createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
      const [p, q] = [await load(x), await load(y)];
      if (p.width !== q.width || p.height !== q.height)
        return { sizes: [`${p.width}x${p.height}`, `${q.width}x${q.height}`], differing: 1, mean: 255 };
      const read = (img) => {
        const c = new OffscreenCanvas(img.width, img.height).getContext('2d');
        c.drawImage(img, 0, 0);
        return c.getImageData(0, 0, img.width, img.height).data;
      };
      const [u, v] = [read(p), read(q)];
      let off = 0, sum = 0;
      for (let i = 0; i < u.length; i += 4) {
        const d = Math.max(Math.abs(u[i] - v[i]), Math.abs(u[i + 1] - v[i + 1]), Math.abs(u[i + 2] - v[i + 2]));
        sum += d;
        if (d > limit) off++;
      }
      const n = u.length / 4;
      return { differing: off / n, mean: sum / n };
    }, [readFileSync(a).toString('base64'), readFileSync(b).toString('base64'), threshold]);
  } finally {
    await page.close();
  }
}

export function cleanup(dir) {
  rmSync(dir, { recursive: true, force: true });
}
