// Pictures of the web build in Debian's headless chromium: the game in a
// phone-shaped browser (docs/screens/web-phone.png, the README's picture) and
// in a desktop browser's window (build-web/web-desktop.png), for looking at.
//   node tests/web/pictures.mjs [--site DIR] [--build DIR] [--out DIR]
import { join } from 'node:path';
import { mkdirSync } from 'node:fs';
import * as web from './browser.mjs';

const o = web.options();
const out = o.out || join(web.source, 'docs', 'screens');
mkdirSync(out, { recursive: true });
const servers = await web.servers(o);
const browser = await web.launch();
const query = `?set=randomSeed=11&set=language=English&set=timeServer=${encodeURIComponent(servers.timeServer)}`;
try {
  // A phone: its frame, status bar and address bar drawn around the page,
  // which is served in a frame at the phone's 412 x 915.
  const frame = `<!doctype html><html><head><meta charset="utf-8"></head><body style="margin:0;background:#f3eef6;display:flex;align-items:center;justify-content:center;height:100vh">
<div style="width:436px;height:1036px;border-radius:56px;background:#2b2230;padding:12px;box-sizing:border-box;box-shadow:0 18px 40px rgba(60,30,60,.35)">
 <div style="width:412px;height:1012px;border-radius:44px;overflow:hidden;background:#fff;display:flex;flex-direction:column">
  <div style="height:34px;display:flex;align-items:center;justify-content:space-between;padding:0 28px;font:600 14px sans-serif;color:#3b2b36;background:#ffe3ef">
   <span>9:41</span><span style="width:90px;height:22px;border-radius:11px;background:#2b2230"></span><span>5G</span></div>
  <div style="height:48px;display:flex;align-items:center;padding:0 12px;background:#ffe3ef">
   <div style="flex:1;height:34px;border-radius:17px;background:#fff8fb;display:flex;align-items:center;padding:0 16px;font:14px sans-serif;color:#6b4a5a">quenby.example/play</div></div>
  <iframe src="${servers.page}${query}" style="border:0;width:412px;height:915px;display:block" allow="fullscreen"></iframe>
 </div></div></body></html>`;
  const phone = await browser.newContext({ viewport: { width: 520, height: 1080 }, deviceScaleFactor: 1 });
  const page = await phone.newPage();
  // Served as if from the game's own address, which a page elsewhere could not frame.
  const frameAt = servers.page + 'phone-frame.html';
  await page.route(frameAt, (route) => route.fulfill({ contentType: 'text/html; charset=utf-8', body: frame }));
  await page.goto(frameAt);
  const game = await (await page.waitForSelector('iframe')).contentFrame();
  await web.levelStarted(game, 30000);
  await page.waitForTimeout(1200);
  await page.screenshot({ path: join(out, 'web-phone.png') });
  await phone.close();

  // A desktop browser's window: the game in a phone-shaped column.
  const desk = await browser.newContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
  const wide = await desk.newPage();
  await wide.goto(servers.page + query);
  await web.levelStarted(wide, 30000);
  await wide.waitForTimeout(1200);
  // Not for the README: into the build folder unless --out names one.
  await wide.screenshot({ path: join(o.out || join(web.source, 'build-web'), 'web-desktop.png') });
  await desk.close();
} finally {
  await browser.close();
  servers.stop();
}
