// What the browser test and the web benchmark share: the page served from the
// build tree on a loopback port, headless Chromium driven by playwright-core.
//
// Environment: INFOVIEW_PAGE_DIR (the built page), INFOVIEW_NPM_DIR (where
// npm ci put playwright-core), CHROMIUM (the browser, /usr/bin/chromium by
// default).
import assert from 'node:assert/strict';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize, resolve } from 'node:path';

import { readIndexedPng } from './indexed_png.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
};

export const pageDir = process.env.INFOVIEW_PAGE_DIR;

// Serves a page's folder (by default the built page's) on 127.0.0.1;
// resolves to { url, close() }.
export async function servePage(folder = pageDir) {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = normalize(join(folder, path === '/' ? 'index.html' : path));
    const type = TYPES[extname(file)];
    if (!file.startsWith(normalize(folder)) || !type || !(await stat(file).catch(() => null))) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

export async function launchBrowser() {
  const require = createRequire(resolve(process.env.INFOVIEW_NPM_DIR, 'package.json'));
  const { chromium } = require('playwright-core');
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--force-color-profile=srgb',
    ],
  });
}

// The viewer loaded and running in a fresh context of the browser, with the
// page's errors and the URLs it requested in page.errors and page.requests.
// Options:
// initScript, run in the page before its own scripts; viewport, in CSS pixels
// (800 x 600 by default), and deviceScaleFactor; phone, a touch screen
// without a mouse.
export async function openViewer(browser, url,
                                 { initScript, viewport, deviceScaleFactor, phone } = {}) {
  const context = await browser.newContext({
    viewport: viewport || { width: 800, height: 600 },
    deviceScaleFactor: deviceScaleFactor || 1,
    hasTouch: !!phone,
    isMobile: !!phone,
  });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  page.requests = requests;
  await page.goto(url);
  await page.waitForSelector('body[data-state="running"]', { timeout: 30000 });
  return page;
}

// Page p's index entry pulses through palette entries 198 + 2p and 199 + 2p.
function pulsing(pageNumber) {
  return [198 + 2 * pageNumber, 199 + 2 * pageNumber];
}

// The expected RGBA of a headless shot, and which pixels to compare (not
// those of the pulsing entries).
function expectedScreen(shot, pulsingPage) {
  const png = readIndexedPng(shot);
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

// Waits until the page's canvas (#display, or the one canvasId names) shows
// the shot (a PNG of infoview-headless), outside the pulsing entry of
// pulsingPage; on timeout, fails with the number of pixels that still differ.
export async function waitForShot(page, shot, pulsingPage, canvasId = 'display') {
  await page.evaluate((screen) => {
    const decode = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    window.expectedScreen = { rgba: decode(screen.rgba), compared: decode(screen.compared) };
  }, expectedScreen(shot, pulsingPage));
  const differing = () => page.evaluate((id) => {
    const canvas = document.getElementById(id);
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
  }, canvasId);
  const deadline = Date.now() + 20000;
  let count;
  while ((count = await differing()) !== 0 && Date.now() < deadline) await page.waitForTimeout(200);
  assert.equal(count, 0, `pixels of the canvas that differ from ${shot}`);
}
