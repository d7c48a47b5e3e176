// The web build's speed in Debian's headless chromium:
//  - page ready to the first drawn level: a new player's first start (a fresh
//    profile, so the pictures are painted and kept), from the page's
//    navigation to the animation frame after the board's reset for level 1
//    (its log line "Resetted": that frame draws the board and the figure), and
//    to the level's start once its ropes have landed (the "QUENBY_START"
//    analytics line); the medians of RUNS;
//  - a board frame at 1080 x 1920 (a 540 x 960 phone at pixel ratio 2): the
//    median of the game's own frame timer (quenby.frames: how long each frame
//    that stepped the engine took on the page's main thread) over the level's
//    first seconds, while the lesson's hand moves;
//  - what a phone downloads, compressed: every file of the site, gzip -9.
//   node bench/web-speed.mjs [--site DIR] [--build DIR] [--runs N]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import * as web from '../tests/web/browser.mjs';

const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 3;
const o = web.options(process.argv.slice(2).filter((a, i, all) => a !== '--runs' && all[i - 1] !== '--runs'));
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const servers = await web.servers(o);
const browser = await web.launch();
try {
  const query = `?set=randomSeed=11&set=language=English&set=timeServer=${encodeURIComponent(servers.timeServer)}`;
  const drawn = [];
  const landed = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    await page.addInitScript(() => {
      for (const kind of ['log', 'warn']) {
        const write = console[kind];
        console[kind] = (...args) => {
          if (args[0] === 'Resetted' && !window.levelDrawn) requestAnimationFrame(() => { window.levelDrawn = performance.now(); });
          write(...args);
        };
      }
    });
    await page.goto(servers.page + query + '&log=1');
    await web.levelStarted(page, 30000);
    const t = await page.evaluate(() => [window.levelDrawn, performance.now()]);
    drawn.push(t[0]);
    landed.push(t[1]);
    await context.close();
  }
  const list = (xs) => xs.map((x) => x.toFixed(0)).join(', ');
  console.log(`first drawn level: ${median(drawn).toFixed(0)} ms from navigation (median of ${runs}: ${list(drawn)}); ` +
              `its ropes landed at ${median(landed).toFixed(0)} ms (${list(landed)})`);

  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(servers.page + query);
  await web.levelStarted(page, 30000);
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await page.evaluate(() => { window.quenby.frames.length = 0; });
  await page.waitForTimeout(4000);
  const frames = await page.evaluate(() => window.quenby.frames.slice());
  console.log(`board frame at ${size[0]} x ${size[1]}: median ${median(frames).toFixed(2)} ms of the game's frame timer ` +
              `(${frames.length} frames; 90th percentile ${[...frames].sort((a, b) => a - b)[Math.floor(frames.length * 0.9)].toFixed(2)} ms)`);
  await context.close();

  let total = 0;
  const parts = [];
  for (const f of readdirSync(o.site)) {
    const n = gzipSync(readFileSync(join(o.site, f)), { level: 9 }).length;
    total += n;
    parts.push(`${f} ${(n / 1024).toFixed(0)} KiB`);
  }
  console.log(`download, gzip -9: ${(total / 1048576).toFixed(2)} MiB (${parts.join(', ')})`);
} finally {
  await browser.close();
  servers.stop();
}
