// The studio in headless Chromium from a file: URL: its size (and gzipped),
// load time to the first preview frame (5 loads, each in a fresh profile),
// edit-to-preview latency (50 edits of page 1's body shown at rest: from the
// keystroke to the first frame of the viewer instance that shows the edited
// pack, the pause before compiling included), and the share link's length
// for the built-in pack.
//
// Environment: INFOVIEW_STUDIO, and as tests/web/page_driver.mjs.
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launchBrowser } from '../../tests/web/page_driver.mjs';

const url = pathToFileURL(process.env.INFOVIEW_STUDIO).href;
const EDITS = 50;
const LOADS = 5;

const bytes = readFileSync(process.env.INFOVIEW_STUDIO);
console.log(`studio.html: ${bytes.length} bytes (${gzipSync(bytes).length} gzipped)`);

const browser = await launchBrowser();
const viewport = { width: 1400, height: 900 };

const loads = [];
for (let i = 0; i < LOADS; ++i) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.firstFrame = new Promise((resolve) => {
      document.addEventListener('studio-frame', (event) => resolve(event.detail.time), true);
    });
  });
  await page.goto(url);
  loads.push(await page.evaluate(() => window.firstFrame));
  await context.close();
}
loads.sort((a, b) => a - b);
console.log(`load to the first preview frame: median ${loads[LOADS >> 1].toFixed(0)} ms, ` +
            `worst ${loads.at(-1).toFixed(0)} ms (${LOADS} loads)`);

const context = await browser.newContext({ viewport });
const page = await context.newPage();
await page.goto(url);
await page.waitForSelector('body[data-state="ready"]');
await page.getByRole('button', { name: 'New pack' }).click();
await page.getByRole('combobox', { name: 'Show page' }).selectOption('1');
await page.getByRole('list', { name: 'Files' }).getByRole('button', { name: 'pages/01.txt' }).click();
const editor = page.getByRole('textbox', { name: 'pages/01.txt' });
await editor.click();
// Line 9 is an empty body row: room for the edits.
await page.keyboard.press('Control+Home');
for (let line = 1; line < 9; ++line) await page.keyboard.press('ArrowDown');
await page.keyboard.press('End');
await page.evaluate(() => {
  window.latencies = [];
  let typed = null;
  let lastInstance = 0;
  document.addEventListener('keydown', (event) => { typed = event.timeStamp; }, true);
  document.addEventListener('studio-frame', (event) => {
    const { instance, time } = event.detail;
    if (instance > lastInstance && typed !== null) {
      window.latencies.push(time - typed);
      typed = null;
    }
    lastInstance = Math.max(lastInstance, instance);
  }, true);
});
await page.waitForTimeout(1000);
for (let i = 0; i < EDITS; ++i) {
  if (i % 2) await page.keyboard.press('Backspace');
  else await page.keyboard.type('x');
  await page.waitForFunction((n) => window.latencies.length >= n, i + 1);
  await page.waitForTimeout(200);
}
const latencies = (await page.evaluate(() => window.latencies)).sort((a, b) => a - b);
console.log(`edit to preview: median ${latencies[EDITS >> 1].toFixed(0)} ms, ` +
            `worst ${latencies.at(-1).toFixed(0)} ms (${EDITS} edits)`);

await page.getByRole('button', { name: 'Example pack' }).click();
await page.waitForSelector('body[data-state="ready"]');
await page.getByRole('button', { name: 'Copy link' }).click();
const link = await page.evaluate(() => document.body.dataset.link);
console.log(`share link of the built-in pack: ${link.length - url.length - 1} characters ` +
            'after the address');
await browser.close();
