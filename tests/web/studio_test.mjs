// The studio (studio.html) in headless Chromium from a file: URL, as an
// author uses it: a new pack edited and shown exactly as infoview-headless
// shows the same sources, a broken edit listed and mended, the work kept
// across a reload, the exports compared with contentc's, hostile zips
// refused, a folder saved (the origin-private file system standing in for
// a picked folder) and a shared link opened in a fresh browser profile.
//
// Environment: as page_driver.mjs (INFOVIEW_PAGE_DIR not needed), and
// INFOVIEW_STUDIO, CONTENTC, INFOVIEW_HEADLESS, PAGE_TEMPLATE, EXE_TEMPLATE.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser, servePage, waitForShot } from './page_driver.mjs';

const studioUrl = pathToFileURL(process.env.INFOVIEW_STUDIO).href;
const EDIT = ' {7}X';  // typed at the end of page 2's first title row

let dir;
let browser;

const path = (...parts) => join(dir, ...parts);
const run = (program, args) => execFileSync(program, args, { stdio: 'pipe' });

// The pack New makes, with page 2's first title row ending in EDIT.
function editedPack(folder) {
  run(process.env.CONTENTC, ['--new', folder]);
  const page = join(folder, 'pages', '02.txt');
  const lines = readFileSync(page, 'utf8').split('\n');
  const title = lines.findIndex((line) => line.startsWith('T '));
  lines[title] += EDIT;
  writeFileSync(page, lines.join('\n'));
}

// Python's zipfile writes the hostile zips (node has no zip writer).
function writeZip(file, script) {
  run('python3', ['-c', `import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n${script}\nz.close()`, file]);
}

before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'infoview-studio-'));
  editedPack(path('pack'));
  mkdirSync(path('shots'));
  run(process.env.INFOVIEW_HEADLESS, ['--content', path('pack'), '--keys',
                                      'wait:5000 Right wait:5000 Esc wait:3000 Space',
                                      '--shot', `9000:${path('shots', 'page2.png')}`]);
  run(process.env.CONTENTC, [path('pack'), '--exe', path('PACK.EXE'), '--web', path('web'),
                             '--exe-template', process.env.EXE_TEMPLATE,
                             '--page-template', process.env.PAGE_TEMPLATE]);
  writeZip(path('escape.zip'), "z.writestr('pack/pages/01.txt', 'x')\nz.writestr('../evil.txt', 'x')");
  writeZip(path('bomb.zip'), "z.writestr('pack/pages/01.txt', b'\\0' * (20 * 1024 * 1024))");
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

// The studio in a context of its own (a fresh profile unless one is given),
// its errors and requests recorded.
async function openStudio(context, url = studioUrl) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.requests = [];
  page.on('request', (request) => page.requests.push(request.url()));
  await page.goto(url);
  await page.waitForSelector('body[data-state="ready"]', { timeout: 30000 });
  return page;
}

function fileButton(page, name) {
  return page.getByRole('list', { name: 'Files' }).getByRole('button', { name, exact: true });
}

// Opens page 2 in the editor with the caret at the end of its first title row.
async function toFirstTitleRow(page) {
  await fileButton(page, 'pages/02.txt').click();
  const editor = page.getByRole('textbox', { name: 'pages/02.txt' });
  await editor.click();
  await page.keyboard.press('Control+Home');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
  return editor;
}

async function download(page, button) {
  const [file] = await Promise.all([page.waitForEvent('download'),
                                    page.getByRole('button', { name: button, exact: true }).click()]);
  const target = path(`download-${file.suggestedFilename()}`);
  await file.saveAs(target);
  return target;
}

// Files the studio asked for beyond itself: none (downloads are blob: URLs
// of the page's own making).
const foreign = (page) => page.requests.filter((url) => url !== studioUrl && !url.startsWith('blob:'));

test('an author makes, sees, mends and exports a pack, and it is kept', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  const page = await openStudio(context);
  await page.getByRole('button', { name: 'New pack' }).click();
  await page.waitForSelector('body[data-state="ready"]');

  const editor = await toFirstTitleRow(page);
  await page.keyboard.type(EDIT);
  await page.getByRole('combobox', { name: 'Show page' }).selectOption('2');
  await waitForShot(page, path('shots', 'page2.png'), 2, 'preview');
  const description = await page.locator('#screen-text').textContent();
  assert.match(description, /^Page 2:\n.*The Track List X/);

  // A title row may use colours 7 and 8 only: the picture stays.
  await editor.press('End');
  await page.keyboard.type('{9}Z');
  await page.waitForSelector('body[data-state="problems"]');
  const problems = page.getByRole('list', { name: 'Problems' }).getByRole('listitem');
  assert.match(await problems.first().textContent(), /^pages\/02\.txt:2(:\d+)?: /);
  await waitForShot(page, path('shots', 'page2.png'), 2, 'preview');
  await page.keyboard.press('Control+z');
  await page.waitForSelector('body[data-state="ready"]');
  await waitForShot(page, path('shots', 'page2.png'), 2, 'preview');

  // The exports are contentc's, byte for byte.
  const exe = await download(page, 'Export DOS executable');
  assert.ok(readFileSync(exe).equals(readFileSync(path('PACK.EXE'))), 'the executable');
  const site = await download(page, 'Export web page');
  run('python3', ['-m', 'zipfile', '-e', site, path('site')]);
  const [folder] = execFileSync('ls', [path('site')]).toString().trim().split('\n');
  for (const name of ['index.html', '.infoview-web']) {
    assert.ok(readFileSync(path('site', folder, name)).equals(readFileSync(path('web', name))),
              name);
  }
  const sources = await download(page, 'Export pack');
  run('python3', ['-m', 'zipfile', '-e', sources, path('sources')]);
  const [packFolder] = execFileSync('ls', [path('sources')]).toString().trim().split('\n');
  run(process.env.CONTENTC, ['--check', path('sources', packFolder)]);

  // Hostile zips: refused with one message each, the work as it was.
  for (const [zip, words] of [['escape.zip', /"\.\.\/evil\.txt"/], ['bomb.zip', /16 MiB/]]) {
    await page.getByLabel('Open pack').setInputFiles(path(zip));
    await page.getByRole('alert').filter({ hasText: words }).waitFor();
    assert.match(await page.getByRole('textbox', { name: 'pages/02.txt' }).textContent(),
                 /ist \{7\}X/);
  }

  // Reloaded, the tab has the edit again, in the file that was open.
  await page.reload();
  await page.waitForSelector('body[data-state="ready"]');
  assert.match(await page.getByRole('textbox', { name: 'pages/02.txt' }).textContent(),
               /\{7\}X/);
  assert.deepEqual(foreign(page), []);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a shared link opens the same pack in a fresh profile', async () => {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  const page = await openStudio(context);
  await page.getByRole('button', { name: 'New pack' }).click();
  await toFirstTitleRow(page);
  await page.keyboard.type(EDIT);
  await page.waitForSelector('body[data-state="ready"]');
  await page.getByRole('button', { name: 'Copy link' }).click();
  const link = await page.evaluate(() => document.body.dataset.link);
  await context.close();

  const fresh = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  const other = await openStudio(fresh, link);
  await other.getByRole('combobox', { name: 'Show page' }).selectOption('2');
  await waitForShot(other, path('shots', 'page2.png'), 2, 'preview');
  assert.deepEqual(other.errors, []);
  await fresh.close();
});

// Served over HTTP: a file: URL has no origin-private file system.
test('Save writes the pack back into the folder it came from', async () => {
  const server = await servePage(dirname(process.env.INFOVIEW_STUDIO));
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
  // The origin-private file system stands in for the folder the author picks.
  await context.addInitScript(() => {
    window.showDirectoryPicker = () => navigator.storage.getDirectory();
  });
  const page = await openStudio(context, `${server.url}studio.html`);
  await page.evaluate(async (files) => {
    const root = await navigator.storage.getDirectory();
    for (const [name, text] of Object.entries(files)) {
      let folder = root;
      const parts = name.split('/');
      if (parts.length > 1) folder = await root.getDirectoryHandle(parts[0], { create: true });
      const writable = await (await folder.getFileHandle(parts.at(-1), { create: true }))
        .createWritable();
      await writable.write(text);
      await writable.close();
    }
  }, Object.fromEntries(['background.txt', 'credits.txt',
                         ...Array.from({ length: 12 }, (_, i) => `pages/${String(i + 1).padStart(2, '0')}.txt`)]
    .map((name) => [name, readFileSync(path('pack', name), 'utf8')])));
  await page.getByRole('button', { name: 'Open folder…' }).click();
  await page.waitForSelector('body[data-state="ready"]');
  await toFirstTitleRow(page);
  await page.keyboard.type('Y');
  await page.waitForSelector('body[data-state="ready"]');
  await page.getByRole('button', { name: 'Save to folder' }).click();
  await page.getByRole('status').filter({ hasText: 'Saved' }).waitFor();
  const saved = await page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    const pages = await root.getDirectoryHandle('pages');
    return (await (await pages.getFileHandle('02.txt')).getFile()).text();
  });
  assert.match(saved, /\{7\}XY\n/);
  await context.close();
  await server.close();
});
