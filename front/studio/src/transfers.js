// Packs in and out of the studio: opened from files, a folder or a zip
// (picked or dropped), exported as a web page or a zip of the sources, saved
// back to a folder the author opened, and shared by a link that holds the
// whole pack in its fragment (which a browser never sends to a server).
//
// A zip and a link are untrusted input: a zip's entries are checked before
// anything is unpacked (no more than MAX_ENTRIES, no path out of the pack)
// and its unpacked size is capped while it unpacks, whatever its headers
// claim; a link's pack must decode within the same cap and keep the
// loader's bounds. Each refusal is one message, and the open work stays.
import { Inflate, Unzip, UnzipInflate, deflateSync, unzipSync, zipSync } from 'fflate';
import { decodeFiles, encodeFiles, textBytes } from './files.js';

const MAX_ENTRIES = 64;
const MAX_UNPACKED_BYTES = 16 * 1024 * 1024;
const MAX_FILE_BYTES = 1024 * 1024;  // the loader's bound on a source file
const LINK_KEY = 'pack=';
const LINK_VERSION = 1;

let api;

class Refused extends Error {}

function refuse(text) {
  throw new Refused(text);
}

// A zip's files: a Map of path -> bytes, at the zip's root or under its one
// top folder.
export function readZip(bytes, pathProblem) {
  const names = [];
  try {
    unzipSync(bytes, { filter: (file) => names.push(file.name) && false });
  } catch {
    refuse('This is not a zip file, or a damaged one.');
  }
  const files = names.filter((name) => !name.endsWith('/'));
  if (names.length > MAX_ENTRIES) {
    refuse(`The zip holds ${names.length} entries; a pack's zip holds at most ${MAX_ENTRIES}.`);
  }
  const refusal = (name) => {
    const why = pathProblem(name.replace(/\/$/, ''));
    return why && `The zip holds "${name}": ${why}. Nothing was opened.`;
  };
  for (const name of names) {
    const why = refusal(name);
    if (why) refuse(why);
  }
  // Unpacked, counting every byte as it comes, against the cap.
  const unpacked = new Map();
  let total = 0;
  // fflate hands an exception thrown in ondata back to ondata as an error.
  let overflow = null;
  const unzip = new Unzip((file) => {
    if (file.name.endsWith('/')) return;
    const why = refusal(file.name);
    if (why) refuse(why);
    const chunks = [];
    file.ondata = (error, chunk, final) => {
      if (overflow) throw overflow;
      if (error) refuse(`The zip is damaged (${file.name}).`);
      total += chunk.length;
      if (total > MAX_UNPACKED_BYTES) {
        overflow = new Refused(`The zip unpacks to more than ${MAX_UNPACKED_BYTES / 1024 / 1024} ` +
                               'MiB; a pack is far smaller. Nothing was opened.');
        throw overflow;
      }
      chunks.push(chunk);
      if (final) unpacked.set(file.name, concat(chunks));
    };
    file.start();
  });
  unzip.register(UnzipInflate);
  try {
    unzip.push(bytes, true);
  } catch (error) {
    if (overflow) throw overflow;
    if (error instanceof Refused) throw error;
    refuse('The zip is damaged.');
  }
  if (unpacked.size !== files.length) refuse('The zip is damaged: its entries do not match.');
  return underOneFolder(unpacked);
}

function concat(chunks) {
  const bytes = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.length, 0));
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// Files all under one top folder ("mypack/pages/01.txt") lose it.
function underOneFolder(files) {
  const tops = new Set([...files.keys()].map((name) => name.split('/')[0]));
  const [top] = tops;
  if (tops.size !== 1 || [...files.keys()].some((name) => !name.includes('/'))) {
    return { files, folder: null };
  }
  return {
    files: new Map([...files].map(([name, bytes]) => [name.slice(top.length + 1), bytes])),
    folder: top,
  };
}

// --- Share by link.

function base64Url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// The link's fragment: a version byte, the name and the files, deflated.
export function packLink(name, files) {
  const nameBytes = textBytes(name);
  const block = encodeFiles(files);
  const raw = new Uint8Array(2 + nameBytes.length + block.length);
  raw[0] = LINK_VERSION;
  raw[1] = Math.min(nameBytes.length, 255);
  raw.set(nameBytes.subarray(0, 255), 2);
  raw.set(block, 2 + raw[1]);
  return `${LINK_KEY}${base64Url(deflateSync(raw, { level: 9 }))}`;
}

// { name, files } of a link's fragment, refused with one message when it
// does not decode or breaks the bounds.
export function readLink(fragment, pathProblem) {
  const bad = 'This link does not hold a pack the studio can open (it may be cut short).';
  let raw;
  try {
    const chunks = [];
    let total = 0;
    const inflate = new Inflate((chunk) => {
      total += chunk.length;
      if (total > MAX_UNPACKED_BYTES) refuse(`${bad} It unpacks to more than 16 MiB.`);
      chunks.push(chunk);
    });
    inflate.push(fromBase64Url(fragment.slice(LINK_KEY.length)), true);
    raw = concat(chunks);
  } catch (error) {
    if (error instanceof Refused) throw error;
    refuse(bad);
  }
  if (raw.length < 2 || raw[0] !== LINK_VERSION) refuse(bad);
  let files;
  try {
    files = decodeFiles(raw.subarray(2 + raw[1]));
  } catch {
    refuse(bad);
  }
  for (const [path, bytes] of files) {
    const why = pathProblem(path);
    if (why) refuse(`${bad} It names "${path}": ${why}.`);
    if (bytes.length > MAX_FILE_BYTES) refuse(`${bad} Its ${path} is larger than 1 MiB.`);
  }
  return { name: new TextDecoder().decode(raw.subarray(2, 2 + raw[1])), files };
}

// --- Opening.

function nameOf(fileName) {
  return fileName.replace(/\.[^.]*$/, '') || 'pack';
}

// Opens what the author picked or dropped: a zip, or the files of a pack
// (their paths from the folder they came from, where the browser says).
async function openPicked(list) {
  const picked = [...list];
  if (!picked.length) return;
  try {
    if (picked.length === 1 && /\.zip$/i.test(picked[0].name)) {
      const { files, folder } =
          readZip(new Uint8Array(await picked[0].arrayBuffer()), api.pathProblem);
      api.openPack(folder ?? nameOf(picked[0].name), files);
      api.say(`Opened ${picked[0].name}.`);
      return;
    }
    if (picked.length === 1 && /\.(nfo|diz|asc|ans)$/i.test(picked[0].name)) {
      refuse('Making a pack from an NFO or ANSI file is not in this studio yet.');
    }
    const files = new Map();
    for (const file of picked) {
      const path = (file.webkitRelativePath || file.name).split('/');
      const inPack = picked.some((f) => f.webkitRelativePath) ? path.slice(1) : path;
      const name = inPack.join('/');
      const why = api.pathProblem(name);
      if (why) refuse(`"${name}": ${why}. Nothing was opened.`);
      files.set(name, new Uint8Array(await file.arrayBuffer()));
    }
    // Single page files picked alone belong in pages/.
    for (const name of [...files.keys()]) {
      if (/^\d\d\.txt$/.test(name)) {
        files.set(`pages/${name}`, files.get(name));
        files.delete(name);
      }
    }
    api.openPack(nameOf(picked[0].webkitRelativePath.split('/')[0] || 'pack'), files);
  } catch (error) {
    if (!(error instanceof Refused)) throw error;
    api.alertUser(error.message);
  }
}

// A folder the author opened (File System Access API), where Save writes.
let folderHandle = null;

async function readFolder(handle, under = '', files = new Map()) {
  for await (const [name, entry] of handle.entries()) {
    const path = under ? `${under}/${name}` : name;
    if (entry.kind === 'directory') {
      if (!name.startsWith('.') && under === '') await readFolder(entry, path, files);
    } else if (!name.startsWith('.')) {
      const file = await entry.getFile();
      if (file.size <= MAX_FILE_BYTES && files.size < MAX_ENTRIES) {
        files.set(path, new Uint8Array(await file.arrayBuffer()));
      }
    }
  }
  return files;
}

// Writes the pack's files into the folder the author opened.
export async function saveToFolder(handle, files) {
  for (const [path, bytes] of files) {
    let folder = handle;
    const parts = path.split('/');
    for (const part of parts.slice(0, -1)) {
      folder = await folder.getDirectoryHandle(part, { create: true });
    }
    const file = await folder.getFileHandle(parts.at(-1), { create: true });
    const writable = await file.createWritable();
    await writable.write(bytes);
    await writable.close();
  }
}

export function useFolder(handle) {
  folderHandle = handle;
  document.getElementById('save-folder').hidden = !handle;
}

export function wireTransfers(studioApi) {
  api = studioApi;
  const $ = (id) => document.getElementById(id);
  const chooser = $('open-pack');
  chooser.addEventListener('change', async () => {
    useFolder(null);
    await openPicked(chooser.files);
    chooser.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    if (event.target.closest?.('#logo-pane')) return;
    event.preventDefault();
    useFolder(null);
    openPicked(event.dataTransfer.files);
  });

  if (window.showDirectoryPicker) {
    $('open-folder').hidden = false;
    $('open-folder').addEventListener('click', async () => {
      let handle;
      try {
        handle = await window.showDirectoryPicker({ mode: 'readwrite' });
      } catch {
        return;  // the author closed the picker
      }
      api.openPack(handle.name, await readFolder(handle));
      useFolder(handle);
    });
    $('save-folder').addEventListener('click', async () => {
      if (!folderHandle) return;
      try {
        await saveToFolder(folderHandle, api.studio.files);
        api.say(`Saved into the folder ${folderHandle.name}.`);
      } catch (error) {
        api.alertUser(`The folder could not be written: ${error.message}`);
      }
    });
  }

  $('export-web').addEventListener('click', () => {
    if (!api.compiledForExport()) return;
    const folder = `${api.fileName(api.studio.name)}-web`;
    const entries = {};
    for (const [name, bytes] of api.fillPage()) entries[`${folder}/${name}`] = bytes;
    api.download(`${folder}.zip`, zipSync(entries, { level: 9 }), 'application/zip');
  });
  $('export-pack').addEventListener('click', () => {
    const folder = api.fileName(api.studio.name);
    const entries = {};
    for (const [name, bytes] of api.studio.files) entries[`${folder}/${name}`] = bytes;
    api.download(`${folder}.zip`, zipSync(entries, { level: 9 }), 'application/zip');
  });

  const openLink = (fragment) => {
    try {
      const { name, files } = readLink(fragment, api.pathProblem);
      useFolder(null);
      api.openPack(name, files);
      api.say(`Opened the pack "${name}" from a link; it is kept beside your other packs.`);
      return true;
    } catch (error) {
      if (!(error instanceof Refused)) throw error;
      api.alertUser(error.message);
      return false;
    }
  };
  api.openFromLink = () => {
    const fragment = location.hash.slice(1);
    if (!fragment.startsWith(LINK_KEY)) return false;
    history.replaceState(null, '', location.pathname + location.search);
    return openLink(fragment);
  };
  window.addEventListener('hashchange', () => api.openFromLink());

  $('copy-link').addEventListener('click', async () => {
    const link = `${location.href.split('#')[0]}#${packLink(api.studio.name, api.studio.files)}`;
    try {
      await navigator.clipboard.writeText(link);
      api.say(`The link is copied (${link.length} characters). Whoever opens it in the studio ` +
              'sees this pack.');
    } catch {
      api.say(`Copy this link: ${link}`);
    }
    document.body.dataset.link = link;
  });
  const dialog = $('link-dialog');
  $('open-link').addEventListener('click', () => {
    $('link-text').value = '';
    dialog.showModal();
  });
  dialog.addEventListener('close', () => {
    if (dialog.returnValue !== 'open') return;
    const text = $('link-text').value.trim();
    const at = text.indexOf(`#${LINK_KEY}`);
    if (at < 0) {
      api.alertUser('This is not a studio link: a studio link ends in #pack=…');
      return;
    }
    openLink(text.slice(at + 1));
  });
}
