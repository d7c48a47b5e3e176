// Today's puzzle in Chromium is the desktop's: a new player plays the first
// level, opens Daily and solves today's puzzle with the touches the desktop's
// built-in player made for it. Replayed drags only win the level they were made
// for, so a win says the browser made the same board on the same day; the page
// then holds the same daily record as the desktop and is paid once.
//   node tests/web/daily.mjs [--site DIR] [--build DIR] [--out DIR]
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { mkdirSync, writeFileSync } from 'node:fs';
import * as web from './browser.mjs';

const o = web.options();
const out = o.out || web.scratch('web-daily');
mkdirSync(out, { recursive: true });
const size = { width: 412, height: 915 };
const settings = ['randomSeed=11', 'language=English', 'cloud=off'];
const servers = await web.servers(o);
const browser = await web.launch();
let failed = false;
try {
  const deskData = join(out, 'desktop-data');
  web.cleanup(deskData);
  const desk = web.desktopRun(o, {
    window: `${size.width}x${size.height}`, dataDir: deskData,
    settings: [...settings, `timeServer=${servers.timeServer}`],
    script: 'wait 3\nexpect-text Level 1\nsolve\nwait 1.3\nexpect-window Rewarded\nback\nwait 1\nback\nwait 1.5\n' +
            'press Daily\nwait 1\nexpect-window Daily\npress PlayToday\nwait 3\nexpect-text Daily puzzle\n' +
            'solve\nwait 1.5\nexpect-window Rewarded\nexpect-text Daily puzzle solved!\n' +
            `shot ${join(out, 'desktop-solved.png')}\n`,
  });
  const expected = web.dump(o, join(deskData, 'freshlevels.json'));
  assert.equal(expected.daily.solved.length, 1, 'the desktop did not solve today\'s puzzle');

  const { page, errors } = await web.openPhone(browser, servers, size, settings);
  await web.levelStarted(page);
  // As on the desktop, once the first level's ropes have landed.
  await page.waitForTimeout(1500);
  await web.replayTouches(page, desk.drags);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(out, 'web-solved.png') });
  await page.evaluate(() => window.quenby.saved());
  const file = await page.evaluate(() => { try { return Array.from(FS.readFile('/data/freshlevels.json')); } catch (e) { return null; } });
  assert.ok(file, 'the page kept no freshlevels.json: today\'s puzzle was not solved (see web-solved.png)');
  writeFileSync(join(out, 'web-freshlevels.json'), Buffer.from(file));
  assert.deepEqual(web.dump(o, join(out, 'web-freshlevels.json')), expected, 'the page\'s daily record differs from the desktop\'s');
  const solved = await web.compare(browser, join(out, 'desktop-solved.png'), join(out, 'web-solved.png'));
  console.log(`the solved daily puzzle against the desktop's: ${(100 * solved.differing).toFixed(2)} % of pixels differ, mean ${solved.mean.toFixed(2)}`);
  assert.ok(solved.differing <= 0.12, `no solved daily puzzle like the desktop's: ${JSON.stringify(solved)} (see ${out})`);
  assert.deepEqual(errors, [], 'the page had errors');
} catch (e) {
  failed = true;
  console.error(e);
} finally {
  await browser.close();
  servers.stop();
  if (!failed && !o.out) web.cleanup(out);
}
console.log(failed ? '0 passed, 1 failed' : '1 passed, 0 failed');
process.exit(failed ? 1 : 0);
