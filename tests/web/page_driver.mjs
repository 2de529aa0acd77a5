// What the browser test and the web benchmark share: the page served from the
// build tree on a loopback port, headless Chromium driven by playwright-core.
//
// Environment: INFOVIEW_PAGE_DIR (the built page), INFOVIEW_NPM_DIR (where
// npm ci put playwright-core), CHROMIUM (the browser, /usr/bin/chromium by
// default).
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize, resolve } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
};

export const pageDir = process.env.INFOVIEW_PAGE_DIR;

// Serves the page's folder on 127.0.0.1; resolves to { url, close() }.
export async function servePage() {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = normalize(join(pageDir, path === '/' ? 'index.html' : path));
    const type = TYPES[extname(file)];
    if (!file.startsWith(normalize(pageDir)) || !type || !(await stat(file).catch(() => null))) {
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

// The viewer loaded and running in a fresh context of the browser. Options:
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
  await page.goto(url);
  await page.waitForSelector('body[data-state="running"]', { timeout: 30000 });
  return page;
}
