// The web page's opening in headless Chromium: its wall time from power-on
// to the end of its waits (three fades of 64 steps of 20 ms, 3.84 s), and the
// sizes of the program's files.
//
// The end of the waits is read off the first frame shown after it: each frame
// carries the PC's time of its retrace, so its lateness past 3.84 s on the
// PC's clock is taken off its wall time.
//
// Environment: as tests/web/page_driver.mjs. Argument: the number of page
// loads (3 by default).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, openViewer, pageDir, servePage } from '../../tests/web/page_driver.mjs';

const WAITS_MS = 3 * 64 * 20;
const loads = Number(process.argv[2] || 3);
if (!Number.isInteger(loads) || loads < 1) {
  console.error(`opening.mjs: the number of loads must be a whole number from 1, not '${process.argv[2]}'`);
  process.exit(64);
}

// In the page: the power-on time and the first frame at or past the waits.
function recordOpening() {
  window.opening = {};
  window.addEventListener('infoview-run', (event) => {
    window.opening = { start: event.detail.time };
  }, true);
  window.addEventListener('infoview-frame', (event) => {
    if (!window.opening.end && event.detail.pcTime >= 3840) window.opening.end = event.detail;
  }, true);
}

for (const file of ['infoview.wasm', 'infoview.js']) {
  const bytes = readFileSync(join(pageDir, file));
  console.log(`${file}: ${bytes.length} bytes, ${gzipSync(bytes, { level: 9 }).length} gzipped`);
}

const server = await servePage();
const browser = await launchBrowser();
const walls = [];
try {
  for (let i = 0; i < loads; ++i) {
    const page = await openViewer(browser, server.url, { initScript: recordOpening });
    await page.waitForFunction(() => window.opening.end, null, { timeout: 20000 });
    const { start, end } = await page.evaluate(
        () => ({ start: window.opening.start, end: { time: window.opening.end.time,
                                                     pcTime: window.opening.end.pcTime } }));
    await page.context().close();
    const wall = end.time - start - (end.pcTime - WAITS_MS);
    walls.push(wall);
    console.log(`load ${i + 1}: opening ${wall.toFixed(1)} ms, ` +
                `${(100 * (wall - WAITS_MS) / WAITS_MS).toFixed(2)}% off its ${WAITS_MS} ms of waits`);
  }
} finally {
  await browser.close();
  await server.close();
}
const worst = walls.reduce((a, b) => (Math.abs(b - WAITS_MS) > Math.abs(a - WAITS_MS) ? b : a));
console.log(`worst of ${loads}: ${worst.toFixed(1)} ms, ` +
            `${(100 * (worst - WAITS_MS) / WAITS_MS).toFixed(2)}% (goal: within 2%)`);
