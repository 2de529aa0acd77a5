// A pack's page as contentc --web writes it (no compiler on PATH), in
// headless Chromium, served over HTTP and opened from a file: URL, against
// infoview-headless --content on the same pack: the opening, page 2 after
// Right (or a tap on the right half) and the credits after Esc. The pack is
// one nobody has seen, with a framed track list on page 2 that headless
// shows as the reference drawing from the font (tests/support/unseen_pack.h).
//
// Environment: as page_driver.mjs (INFOVIEW_PAGE_DIR not needed), and
// INFOVIEW_HEADLESS, CONTENTC, PAGE_TEMPLATE, UNSEEN_PACK.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser, openViewer, servePage, waitForShot } from './page_driver.mjs';

const KEYS = 'wait:5000 Right wait:4000 Esc';
const SHOTS = { opening: 4900, page2: 8900, credits: 12900 };

let dir;
let server;
let browser;

const shot = (name) => join(dir, 'shots', `${name}.png`);

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'infoview-pack-page-'));
  execFileSync(process.env.UNSEEN_PACK, ['--write', join(dir, 'pack')]);
  mkdirSync(join(dir, 'bin'));  // a PATH without g++, emcc or anything else
  execFileSync('/usr/bin/env', [
    `PATH=${join(dir, 'bin')}`, process.env.CONTENTC, join(dir, 'pack'),
    '--web', join(dir, 'page'), '--page-template', process.env.PAGE_TEMPLATE,
  ]);
  mkdirSync(join(dir, 'shots'));
  execFileSync(process.env.INFOVIEW_HEADLESS, [
    '--content', join(dir, 'pack'), '--keys', KEYS,
    ...Object.entries(SHOTS).flatMap(([name, ms]) => ['--shot', `${ms}:${shot(name)}`]),
  ]);
  execFileSync(process.env.UNSEEN_PACK, ['--check', shot('page2')]);
  server = await servePage(join(dir, 'page'));
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

test('served over HTTP, the page shows the pack as headless does', async () => {
  const page = await openViewer(browser, server.url);
  await waitForShot(page, shot('opening'), 1);
  await page.keyboard.press('ArrowRight');
  await waitForShot(page, shot('page2'), 2);
  await page.keyboard.press('Escape');
  await waitForShot(page, shot('credits'), 0);
  await page.keyboard.press('Space');
  await page.waitForSelector('body[data-state="ended"]', { timeout: 10000 });
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('opened from a file: URL on a touch screen, it fetches nothing and a tap pages', async () => {
  const url = pathToFileURL(join(dir, 'page', 'index.html')).href;
  const page = await openViewer(browser, url, { phone: true });
  await waitForShot(page, shot('opening'), 1);
  const box = await page.evaluate(() => {
    const rect = document.getElementById('display').getBoundingClientRect();
    return { x: rect.right - rect.width / 4, y: rect.top + rect.height / 2 };
  });
  await page.touchscreen.tap(box.x, box.y);
  await waitForShot(page, shot('page2'), 2);
  await page.tap('#escape');
  await waitForShot(page, shot('credits'), 0);
  assert.deepEqual(page.requests, [url]);  // the page itself, nothing more
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
