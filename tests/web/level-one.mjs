// A new player in Chromium at a phone's size, with touch: the page loads, the
// first level is solved by touch drags, the level-completed window shows, the
// saved files hold what the desktop build saves for the same play (read by the
// desktop's own tool), a reload keeps them, the level looks as on the desktop
// within a stated tolerance, the first touch starts the sound and the sounds
// are made and kept, a hidden page schedules its notifications and pauses its
// sound, and the save exported from the settings window plays on the desktop
// build.
//   node tests/web/level-one.mjs [--site DIR] [--build DIR] [--out DIR]
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { mkdirSync } from 'node:fs';
import * as web from './browser.mjs';

// The level's picture may differ this much from the desktop's: the share of
// pixels off by more than 48 of 255 in a channel (the lesson's hand moves on
// its own clock, and WebGL filters textures where the software renderer does
// not), and the mean difference.
const MostDiffering = 0.03;
const LargestMean = 4;

const o = web.options();
const out = o.out || web.scratch('web-level-one');
mkdirSync(out, { recursive: true });
const size = { width: 412, height: 915 };
// No games platform on the desktop either, so the settings window has the same rows.
const settings = ['randomSeed=11', 'language=English', 'cloud=off'];
const servers = await web.servers(o);
const browser = await web.launch();
let failed = false;
try {
  // The desktop's play of the same steps: the reference picture, the drags
  // the built-in player makes and the files it leaves.
  const deskData = join(out, 'desktop-data');
  web.cleanup(deskData);  // a new player
  const desk = web.desktopRun(o, {
    window: `${size.width}x${size.height}`, dataDir: deskData,
    settings: [...settings, `timeServer=${servers.timeServer}`],
    script: `wait 3\nexpect-text Level 1\nshot ${join(out, 'desktop-level.png')}\nsolve\nwait 1.3\n` +
            `expect-window Rewarded\nexpect-text Level 1 complete!\nshot ${join(out, 'desktop-completed.png')}\n` +
            // To the menu, the settings and the save's export.
            `back\nwait 1\nback\nwait 1.5\npress BottomBar/Settings\nwait 1\npress Export\nwait 0.5\n`,
  });
  const toMenu = desk.drags.findIndex((d) => d.kind === 'back');
  const solving = desk.drags.slice(0, toMenu), exporting = desk.drags.slice(toMenu);
  assert.ok(desk.drags.some((d) => d.kind === 'down'), 'the built-in player made no drag');

  const { page, errors } = await web.openPhone(browser, servers, size, settings);
  await web.levelStarted(page);
  // As on the desktop, some time after the ropes have landed.
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(out, 'web-level.png') });
  const level = await web.compare(browser, join(out, 'desktop-level.png'), join(out, 'web-level.png'));
  console.log(`level 1 against the desktop's: ${(100 * level.differing).toFixed(2)} % of pixels differ, mean ${level.mean.toFixed(2)}`);
  assert.ok(level.differing <= MostDiffering && level.mean <= LargestMean,
            `the level does not look as on the desktop: ${JSON.stringify(level)} (see ${out})`);

  await web.replayTouches(page, solving);
  await page.waitForTimeout(1500);
  // The first touch started the page's sound, and the sounds are made between frames and kept.
  const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  console.log(`the page's sound after the first touch: ${sound}`);
  await page.screenshot({ path: join(out, 'web-completed.png') });
  const completed = await web.compare(browser, join(out, 'desktop-completed.png'), join(out, 'web-completed.png'));
  console.log(`the level-completed window against the desktop's: ${(100 * completed.differing).toFixed(2)} % of pixels differ, mean ${completed.mean.toFixed(2)}`);
  // Confetti falls differently (about 4 % of the picture); without the window half of it differs.
  assert.ok(completed.differing <= 0.12, `no level-completed window like the desktop's: ${JSON.stringify(completed)} (see ${out})`);

  // To the menu and the settings window, whose export the browser downloads.
  const saves = join(out, 'downloads');
  web.cleanup(saves);
  mkdirSync(saves, { recursive: true });
  const downloading = page.waitForEvent('download', { timeout: 30000 });
  await web.replayTouches(page, exporting);
  await page.screenshot({ path: join(out, 'web-export.png') });
  const download = await downloading;
  assert.match(download.suggestedFilename(), /^quenby-save-\d{4}-\d\d-\d\d\.json$/);
  await download.saveAs(join(saves, download.suggestedFilename()));

  await page.waitForFunction(() => { try { return FS.stat('/data/cache/sounds/key.txt').size > 0; } catch (e) { return false; } },
                             null, { timeout: 30000, polling: 200 });
  assert.equal(sound, 'running', 'the first touch did not start the sound');

  // Hidden, the page is a phone's game in the background: its notifications are
  // scheduled at once (no frames come while hidden) and its sound is paused;
  // shown again, the notifications are taken back.
  const visibility = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    return new Promise((done) => setTimeout(() => done({
      scheduled: Module.quenbyNotifyTimers ? Module.quenbyNotifyTimers.size : 0,
      sound: Module.SDL2.audioContext.state,
    }), 300));
  }, hidden);
  const hidden = await visibility(true);
  assert.ok(hidden.scheduled > 0 && hidden.sound === 'suspended', `hidden: ${JSON.stringify(hidden)}`);
  const shown = await visibility(false);
  await web.frames(page, 10);
  const back = await page.evaluate(() => Module.quenbyNotifyTimers.size);
  assert.ok(back === 0 && shown.sound === 'running', `shown again: ${JSON.stringify(shown)}, ${back} scheduled`);

  // Saved as the desktop saves the same play, and kept.
  await page.evaluate(() => window.quenby.saved());
  const expected = Object.fromEntries(web.containers.slice(0, 2).map((f) => [f, web.dump(o, join(deskData, f))]));
  const saved = await web.copyData(page, join(out, 'web-data'));
  for (const f of web.containers.slice(0, 2)) assert.deepEqual(web.dump(o, join(saved, f)), expected[f], `${f} differs from the desktop's`);

  await page.reload();
  await web.running(page);
  await web.frames(page, 30);
  const reloaded = await web.copyData(page, join(out, 'web-data-reloaded'));
  for (const f of web.containers.slice(0, 2))
    assert.deepEqual(web.dump(o, join(reloaded, f)), expected[f], `${f} was not kept across the reload`);

  // The save exported from the browser plays on the desktop.
  const deskImport = join(out, 'desktop-import');
  web.cleanup(deskImport);
  web.desktopRun(o, {
    window: `${size.width}x${size.height}`, dataDir: deskImport,
    settings: [...settings, `timeServer=${servers.timeServer}`, `saveFolder=${saves}`],
    script: 'wait 2\nopen-window Settings\nwait 1\npress Import\nwait 0.5\npress UIModal/DialogModal/Card/Buttons/Ok\nwait 0.5\n',
  });
  for (const f of web.containers.slice(0, 2))
    assert.deepEqual(web.dump(o, join(deskImport, f)), expected[f], `${f} did not come to the desktop with the save`);
  const progress = expected[web.containers[0]].records.find((r) => r.packID === '1');
  assert.equal(progress.completed, 1, 'level 1 is not recorded as done');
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
