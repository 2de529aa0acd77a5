// The studio's page: a pack's files in an editor, the viewer beside it showing
// every edit that compiles, the problems of one that does not, and the
// pack's exports.
//
// body[data-state]: loading, then ready once a pack is shown, problems while
// the last edit does not compile. For tests and benchmarks the preview's
// canvas fires "studio-frame" as each frame is shown.
import { examplePack, exeTemplate, pageTemplate } from 'studio:assets';
import * as compiler from './compiler.js';
import { Editor } from './editor.js';
import {
  LOGO_NAME, PACK_NAMES, TEXT_NAMES, base64Bytes, bytesText, textBytes,
} from './files.js';
import { KEYS, Preview } from './preview.js';
import { startStorage } from './storage.js';
import { wireTransfers } from './transfers.js';

// How long typing must pause before the pack is compiled again.
const COMPILE_PAUSE_MS = 30;

const $ = (id) => document.getElementById(id);
const body = document.body;

const studio = {
  name: '',
  files: new Map(),  // path -> Uint8Array
  open: null,        // the path in the editor
  place: 1,          // where the preview is, as far as its keys tell: 1-12, 0 credits
  shown: null,       // the table block on screen
};

let editor;
let preview;
let compileTimer = 0;

function say(text) {
  $('status').textContent = text;
}

// A refusal or a failure, said once in the alert.
function alertUser(text) {
  const alert = $('alert');
  alert.textContent = text;
  alert.hidden = !text;
}

// --- The file list.

function fileItems() {
  const others = [...studio.files.keys()].filter((path) => !PACK_NAMES.includes(path)).sort();
  return [...PACK_NAMES, ...others].map((path) => ({ path, present: studio.files.has(path) }));
}

function renderFiles(problemFiles = new Set()) {
  const list = $('files');
  list.replaceChildren(...fileItems().map(({ path, present }) => {
    const item = document.createElement('li');
    item.setAttribute('aria-label', path);
    item.classList.toggle('built-in', !present);
    item.classList.toggle('broken', problemFiles.has(path));
    if (path === studio.open) item.setAttribute('aria-current', 'true');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = path;
    button.title = present ? path : `${path}: the built-in one stands in; edit to make your own`;
    button.addEventListener('click', () => openFile(path));
    item.append(button);
    return item;
  }));
}

function openFile(path, caret = 0) {
  studio.open = path;
  const isLogo = path === LOGO_NAME;
  $('editor').hidden = isLogo;
  $('logo-pane').hidden = !isLogo;
  if (!isLogo) {
    const bytes = studio.files.get(path) ?? builtIn(path);
    editor.open(path, bytesText(bytes ?? new Uint8Array()), caret);
  }
  renderFiles(problemFiles());
  markProblemLines();
  onOpenChanged();
}

// A file the pack leaves out is the built-in one: shown for editing.
function builtIn(path) {
  return compiler.newPackFiles().get(path);
}

// --- Compiling and the preview.

let lastProblems = [];

function problemFiles() {
  return new Set(lastProblems.map((problem) => problem.file));
}

function markProblemLines() {
  if (!editor || studio.open === LOGO_NAME) return;
  editor.markLines(lastProblems.filter((p) => p.file === studio.open && p.line > 0)
    .map((p) => p.line));
}

// "pages/02.txt:5:12: message" -> line 5, column 12.
function problemPlace(problem) {
  const match = /^[^:]*:(\d+)(?::(\d+))?:/.exec(problem.text);
  return match ? { line: Number(match[1]), column: Number(match[2] ?? 1) } : null;
}

function renderProblems() {
  $('problems').replaceChildren(...lastProblems.map((problem) => {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = '#';
    link.textContent = problem.text;
    link.addEventListener('click', (event) => {
      event.preventDefault();
      const place = problemPlace(problem);
      if (PACK_NAMES.includes(problem.file)) openFile(problem.file);
      if (place && problem.file === studio.open && studio.open !== LOGO_NAME) {
        editor.goTo(place.line, place.column);
      }
    });
    item.append(link);
    return item;
  }));
}

// Compiles the pack and shows it where the preview is; a pack that breaks a
// rule leaves the last good one on screen and lists its problems.
function compileNow(place) {
  clearTimeout(compileTimer);
  const result = compiler.compile(studio.files);
  if (result.ok) {
    lastProblems = [];
    // An edit that changes no table (a comment, a blank line) leaves the
    // viewer where it is.
    const same = studio.shown && place === undefined &&
                 result.tables.every((byte, i) => byte === studio.shown[i]);
    studio.shown = result.tables;
    if (!same) preview.show(result.tables, place);
    if (place !== undefined) studio.place = place;
    body.dataset.state = 'ready';
  } else {
    lastProblems = result.problems;
    body.dataset.state = 'problems';
  }
  renderProblems();
  renderFiles(problemFiles());
  markProblemLines();
  describeScreen();
  return result.ok;
}

function scheduleCompile() {
  clearTimeout(compileTimer);
  compileTimer = setTimeout(() => compileNow(), COMPILE_PAUSE_MS);
}

function onEdit(path, text) {
  studio.files.set(path, textBytes(text));
  renderFiles(problemFiles());
  scheduleCompile();
  onPackChanged();
}

// The preview's description: the text of the screen it shows.
function describeScreen() {
  if (!studio.shown) return;
  const text = compiler.screenText(studio.place);
  $('screen-text').textContent = studio.place === 0
    ? `Credits screen:\n${text}` : `Page ${studio.place}:\n${text}`;
}

// Keys typed into the preview move it; the description follows.
function typeKey(key, code = key, shift = false, ctrl = false, alt = false) {
  const typed = preview.type(key, code, shift, ctrl, alt);
  if (!typed) return false;
  if (studio.place !== 0 && key === 'ArrowRight') studio.place = studio.place % 12 + 1;
  else if (studio.place !== 0 && key === 'ArrowLeft') studio.place = (studio.place + 10) % 12 + 1;
  else if (key === 'Escape' && studio.place !== 0) studio.place = 0;
  describeScreen();
  return true;
}

function showPlace(place) {
  if (!studio.shown) return;
  studio.place = place;
  preview.show(studio.shown, place);
  describeScreen();
}

// --- Packs.

// Makes files the open pack, named name.
function openPack(name, files, { keep = true } = {}) {
  studio.name = name;
  studio.files = files;
  $('pack-name').value = name;
  editor.reset();
  studio.place = 1;
  studio.shown = null;
  lastProblems = [];
  openFile(TEXT_NAMES.find((path) => files.has(path)) ?? TEXT_NAMES[0]);
  compileNow();
  if (keep) onPackOpened();
}

function examplePackFiles() {
  return new Map(examplePack.map(({ name, base64 }) => [name, base64Bytes(base64)]));
}

// --- Downloads.

function download(name, bytes, type = 'application/octet-stream') {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The pack's name as DOS can run it: up to eight letters, digits, '-' or
// '_', upper case.
export function dosName(name) {
  const short = name.toUpperCase().replace(/[^A-Z0-9_-]/g, '').slice(0, 8);
  return `${short || 'PACK'}.EXE`;
}

// The pack's name for other files: its characters that any system takes.
function fileName(name) {
  return name.trim().replace(/[^\w.-]+/g, '-').replace(/^[-.]+|-+$/g, '') || 'pack';
}

// Only a pack that compiles is exported; else its problems say why not.
function compiledForExport() {
  if (compileNow()) return true;
  alertUser('The pack breaks a rule (see Problems): mend it before exporting.');
  return false;
}

// --- Hooks for storage, zips and links (set by their modules).

let onPackChanged = () => {};
let onPackOpened = () => {};
let onOpenChanged = () => {};

export function setHooks(hooks) {
  ({ onPackChanged = onPackChanged, onPackOpened = onPackOpened,
     onOpenChanged = onOpenChanged } = hooks);
}

// --- Start.

function wireControls() {
  $('new-pack').addEventListener('click', () => {
    alertUser('');
    openPack('mypack', compiler.newPackFiles());
  });
  $('example-pack').addEventListener('click', () => {
    alertUser('');
    openPack('example', examplePackFiles());
  });
  $('key-left').addEventListener('click', () => typeKey(KEYS.Left));
  $('key-right').addEventListener('click', () => typeKey(KEYS.Right));
  $('key-esc').addEventListener('click', () => typeKey(KEYS.Esc));
  const select = $('show-page');
  for (let page = 1; page <= 12; ++page) select.add(new Option(String(page), String(page)));
  select.add(new Option('Credits', '0'));
  select.addEventListener('change', () => showPlace(Number(select.value)));

  const canvas = $('preview');
  canvas.addEventListener('keydown', (event) => {
    if (event.isComposing || event.metaKey || event.key === 'Tab') return;
    const altGraph = event.getModifierState('AltGraph');
    if (typeKey(event.key, event.code, event.shiftKey, event.ctrlKey && !altGraph,
                event.altKey && !altGraph) && !/^F\d+$/.test(event.key) && !event.ctrlKey) {
      event.preventDefault();
    }
  });
  canvas.addEventListener('click', () => canvas.focus());

  $('export-exe').addEventListener('click', () => {
    if (!compiledForExport()) return;
    download(dosName(studio.name), compiler.fillExecutable(base64Bytes(exeTemplate)));
  });
  $('pack-name').addEventListener('input', () => {
    studio.name = $('pack-name').value;
    onPackChanged();
  });
}

async function start() {
  await compiler.startCompiler();
  const rules = compiler.newPackFiles().get('README.txt');
  $('rules').textContent = rules ? bytesText(rules) : '';
  preview = new Preview($('preview'), () => {});
  editor = new Editor($('editor'), compiler.palette(), onEdit);
  wireControls();
  wireTransfers(studioApi);
  await startStorage(studioApi);
}

// What the other modules of the page reach.
export const studioApi = {
  studio,
  openPack,
  openFile,
  compileNow,
  alertUser,
  say,
  download,
  fileName,
  dosName,
  compiledForExport,
  examplePackFiles,
  newPackFiles: () => compiler.newPackFiles(),
  fillPage: () => compiler.fillPage(pageTemplate),
  pathProblem: (name) => compiler.pathProblem(name),
  caret: () => editor.caret(),
  setHooks,
};

start().catch((error) => {
  body.dataset.state = 'failed';
  alertUser(`The studio could not start in this browser: ${error.message}`);
});
