// The web page in headless Chromium, against the headless front's
// screenshots of the same states: the opening, page 2 after Right, page 3
// after an ignored 'm' and a typed 'M', the credits after Esc; then the page
// between runs and a new run; on a phone, the whole picture, and taps,
// swipes and the Esc button for keys.
//
// Environment: as page_driver.mjs, and INFOVIEW_HEADLESS (infoview-headless).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launchBrowser, openViewer, servePage, waitForShot } from './page_driver.mjs';

// The headless run of the same key presses, each state shot well after the
// change it waits for has finished.
const KEYS = 'wait:5000 Right wait:4000 m M wait:4000 Esc';
const SHOTS = { opening: 4900, page2: 8900, page3: 12900, credits: 16900 };

let shotsDir;
let server;
let browser;
let page;

// Waits until a page (by default the test's page) shows the named shot.
function waitForScreen(name, pulsingPage, shown = page) {
  return waitForShot(shown, join(shotsDir, `${name}.png`), pulsingPage);
}

before(async () => {
  shotsDir = mkdtempSync(join(tmpdir(), 'infoview-web-'));
  const shots = Object.entries(SHOTS).flatMap(([name, ms]) =>
    ['--shot', `${ms}:${join(shotsDir, `${name}.png`)}`]);
  execFileSync(process.env.INFOVIEW_HEADLESS, ['--keys', KEYS, ...shots]);
  server = await servePage();
  browser = await launchBrowser();
  page = await openViewer(browser, server.url);
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (shotsDir) rmSync(shotsDir, { recursive: true, force: true });
});

test('the opening shows the first screen as headless', async () => {
  assert.equal(await page.evaluate(() => document.activeElement.id), 'display');
  await waitForScreen('opening', 1);
});

test('Right turns to page 2', async () => {
  await page.keyboard.press('ArrowRight');
  await waitForScreen('page2', 2);
});

test('keys go through the shared table: m is ignored, M turns forward', async () => {
  await page.keyboard.press('m');
  await page.keyboard.press('Shift+M');
  await waitForScreen('page3', 3);
});

test('Esc fades out to the credits', async () => {
  await page.keyboard.press('Escape');
  await waitForScreen('credits', 0);
});

test('after the run a key starts a new one', async () => {
  await page.keyboard.press('Space');  // ends the credits
  await page.waitForSelector('body[data-state="ended"]', { timeout: 10000 });
  assert.equal(await page.textContent('#message'), 'press any key to start again');
  assert.ok(await page.isVisible('#message'));

  await page.keyboard.press('Enter');
  await page.waitForSelector('body[data-state="running"]', { timeout: 5000 });
  assert.ok(!(await page.isVisible('#message')));
  await waitForScreen('opening', 1);
  assert.deepEqual(page.errors, []);
});

test('the canvas is scaled by whole device pixels, or down to fit, and keeps the keyboard', async () => {
  const cases = [
    { viewport: { width: 1400, height: 1000 }, deviceScaleFactor: 1, css: [1280, 960] },
    { viewport: { width: 1000, height: 800 }, deviceScaleFactor: 2, css: [960, 720] },  // 3x
    { viewport: { width: 500, height: 400 }, deviceScaleFactor: 1, css: [500, 375] },  // smooth
  ];
  for (const { viewport, deviceScaleFactor, css } of cases) {
    const other = await openViewer(browser, server.url, { viewport, deviceScaleFactor });
    const size = await other.evaluate(() => {
      const box = document.getElementById('display').getBoundingClientRect();
      return [box.width, box.height];
    });
    assert.deepEqual(size, css, `canvas size in a ${viewport.width}x${viewport.height} window`);
    await other.click('#fullscreen');
    assert.equal(await other.evaluate(() => document.activeElement.id), 'display');
    await other.context().close();
  }
});

test('a phone shows the whole picture, smoothly scaled; taps, swipes and Esc are keys', async () => {
  const phone = await openViewer(browser, server.url, {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, phone: true,
  });
  const box = await phone.evaluate(() => {
    const rect = document.getElementById('display').getBoundingClientRect();
    return { left: rect.left, right: rect.right, width: rect.width, height: rect.height,
             smooth: document.getElementById('display').classList.contains('smooth') };
  });
  assert.deepEqual(box, { left: 0, right: 390, width: 390, height: 292.5, smooth: true });
  await waitForScreen('opening', 1, phone);

  await phone.touchscreen.tap(300, 422);  // right half
  await waitForScreen('page2', 2, phone);
  // A swipe to the left, drawn as the pointer events a finger makes.
  await phone.evaluate(() => {
    const canvas = document.getElementById('display');
    const at = (type, x) => canvas.dispatchEvent(new PointerEvent(type, {
      pointerType: 'touch', pointerId: 7, clientX: x, clientY: 400, bubbles: true,
    }));
    at('pointerdown', 120);  // starts on the left half: a tap there would be Left
    at('pointerup', 40);
  });
  await waitForScreen('page3', 3, phone);

  assert.ok(await phone.isVisible('#escape'));
  await phone.tap('#escape');
  await waitForScreen('credits', 0, phone);
  await phone.touchscreen.tap(50, 422);  // any key ends the credits
  await phone.waitForSelector('body[data-state="ended"]', { timeout: 10000 });
  await phone.touchscreen.tap(50, 422);  // and starts again
  await phone.waitForSelector('body[data-state="running"]', { timeout: 5000 });
  assert.deepEqual(phone.errors, []);
  await phone.context().close();
});
