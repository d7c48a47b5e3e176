// The page says in plain words why the game cannot start, and starts nothing:
// a second tab while one plays (one game per site, through Web Locks), a
// browser without WebAssembly, one that lets no page keep files.
//   node tests/web/page.mjs [--site DIR] [--build DIR]
import assert from 'node:assert/strict';
import * as web from './browser.mjs';

const o = web.options();
const servers = await web.servers(o);
const browser = await web.launch();
let failed = 0, passed = 0;
const stopped = async (page) => {
  await page.waitForFunction(() => document.body.dataset.state === 'stopped', null, { timeout: 20000 });
  return page.evaluate(() => ({
    words: document.getElementById('words').textContent,
    canvas: document.getElementById('canvas').classList.contains('shown'),
    game: typeof window.Module !== 'undefined',
  }));
};
const cases = [
  {
    what: 'a second tab while the first plays',
    says: 'Quenby is open in another tab',
    async run(context) {
      const first = await context.newPage();
      await first.goto(servers.page);
      await web.running(first);
      const second = await context.newPage();
      await second.goto(servers.page);
      const seen = await stopped(second);
      // Closing the first frees the game: the second goes on by itself.
      await first.close();
      await web.running(second);
      return seen;
    },
  },
  {
    what: 'a browser without WebAssembly',
    says: 'This browser cannot run Quenby',
    async run(context) {
      const page = await context.newPage();
      await page.addInitScript(() => { delete window.WebAssembly; });
      await page.goto(servers.page);
      return stopped(page);
    },
  },
  {
    what: 'a browser that keeps no files for pages',
    says: 'Quenby cannot keep your game here',
    async run(context) {
      const page = await context.newPage();
      await page.addInitScript(() => {
        Object.defineProperty(window, 'indexedDB', { value: { open() { const r = {}; setTimeout(() => r.onerror && r.onerror()); return r; } } });
      });
      await page.goto(servers.page);
      return stopped(page);
    },
  },
];
try {
  for (const c of cases) {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, hasTouch: true, isMobile: true });
    try {
      const seen = await c.run(context);
      assert.ok(seen.words.startsWith(c.says), `${c.what}: the page says "${seen.words}"`);
      assert.equal(seen.canvas, false, `${c.what}: the game's canvas shows`);
      assert.equal(seen.game, false, `${c.what}: the game was started`);
      passed++;
    } catch (e) {
      failed++;
      console.error(e);
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  servers.stop();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
