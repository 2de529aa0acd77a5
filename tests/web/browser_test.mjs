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

import { readIndexedPng } from './indexed_png.mjs';
import { launchBrowser, openViewer, servePage } from './page_driver.mjs';

// The headless run of the same key presses, each state shot well after the
// change it waits for has finished.
const KEYS = 'wait:5000 Right wait:4000 m M wait:4000 Esc';
const SHOTS = { opening: 4900, page2: 8900, page3: 12900, credits: 16900 };

// Page p's index entry pulses through palette entries 198 + 2p and 199 + 2p.
function pulsing(page) {
  return [198 + 2 * page, 199 + 2 * page];
}

let shotsDir;
let server;
let browser;
let page;

// The expected RGBA of a shot, and which pixels to compare (not those of the
// pulsing entries).
function expectedScreen(name, pulsingPage) {
  const png = readIndexedPng(join(shotsDir, `${name}.png`));
  const skipped = new Set(pulsingPage ? pulsing(pulsingPage) : []);
  const rgba = new Uint8Array(png.width * png.height * 4);
  const compared = new Uint8Array(png.width * png.height);
  png.indices.forEach((index, p) => {
    rgba.set([png.palette[3 * index], png.palette[3 * index + 1], png.palette[3 * index + 2], 255],
             4 * p);
    compared[p] = skipped.has(index) ? 0 : 1;
  });
  return { rgba: Buffer.from(rgba).toString('base64'),
           compared: Buffer.from(compared).toString('base64') };
}

// Waits until the canvas shows the shot (outside the pulsing entry); on
// timeout, fails with the number of pixels that still differ.
async function waitForScreen(name, pulsingPage, shown = page) {
  const page = shown;
  await page.evaluate((screen) => {
    const decode = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    window.expectedScreen = { rgba: decode(screen.rgba), compared: decode(screen.compared) };
  }, expectedScreen(name, pulsingPage));
  const differing = () => page.evaluate(() => {
    const canvas = document.getElementById('display');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const { rgba, compared } = window.expectedScreen;
    if (shown.length !== rgba.length) return compared.length;
    let count = 0;
    for (let p = 0; p < compared.length; ++p) {
      if (compared[p] && (shown[4 * p] !== rgba[4 * p] || shown[4 * p + 1] !== rgba[4 * p + 1] ||
                          shown[4 * p + 2] !== rgba[4 * p + 2])) {
        ++count;
      }
    }
    return count;
  });
  const deadline = Date.now() + 20000;
  let count;
  while ((count = await differing()) !== 0 && Date.now() < deadline) await page.waitForTimeout(200);
  assert.equal(count, 0, `pixels of the canvas that differ from the headless ${name} shot`);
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
