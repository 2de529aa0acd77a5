// Nothing lost: every pack the studio opens is kept in the browser
// (IndexedDB) with its name and date, every edit stored as it is made, with
// the open file and the caret; the pack open last opens again on the next
// visit. New and Open never discard: the packs before stay in the list of
// kept packs, to open again or delete. Without storage (a private window,
// a full disk) the studio says so once and works for the session.

const DATABASE = 'infoview-studio';
const PACKS = 'packs';      // id -> { id, name, date, files, open, caret }
const SESSION = 'session';  // 'current' -> the id of the pack open last
const STORE_PAUSE_MS = 100;

let database = null;
let current = null;  // the id of the open pack
let storeTimer = 0;
let api;

function request(store, mode, action) {
  return new Promise((resolve, reject) => {
    const transaction = database.transaction(store, mode);
    const result = action(transaction.objectStore(store));
    transaction.oncomplete = () => resolve(result.result);
    transaction.onerror = transaction.onabort = () => reject(transaction.error);
  });
}

function openDatabase() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open(DATABASE, 1);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore(PACKS, { keyPath: 'id' });
      opening.result.createObjectStore(SESSION);
    };
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
    opening.onblocked = () => reject(new Error('blocked'));
  });
}

let warned = false;

function unavailable() {
  database = null;
  if (warned) return;
  warned = true;
  api.alertUser('This browser does not let the studio keep your work (a private window, or ' +
                'its storage is full): it works for this session, but export or copy a ' +
                'link before you close the tab.');
}

function record() {
  const { studio } = api;
  return {
    id: current,
    name: studio.name,
    date: Date.now(),
    files: Object.fromEntries(studio.files),
    open: studio.open,
    caret: api.caret(),
  };
}

async function storeNow() {
  clearTimeout(storeTimer);
  if (!database || !current) return;
  try {
    await request(PACKS, 'readwrite', (store) => store.put(record()));
  } catch {
    unavailable();
  }
}

function storeSoon() {
  clearTimeout(storeTimer);
  storeTimer = setTimeout(storeNow, STORE_PAUSE_MS);
}

async function keepAsNew() {
  current = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 8)}`;
  if (!database) return;
  try {
    await storeNow();
    await request(SESSION, 'readwrite', (store) => store.put(current, 'current'));
  } catch {
    unavailable();
  }
}

async function keptPacks() {
  if (!database) return [];
  try {
    const packs = await request(PACKS, 'readonly', (store) => store.getAll());
    return packs.sort((a, b) => b.date - a.date);
  } catch {
    unavailable();
    return [];
  }
}

function openKept(pack) {
  current = pack.id;
  api.openPack(pack.name, new Map(Object.entries(pack.files)), { keep: false });
  if (pack.open && api.studio.files.has(pack.open)) api.openFile(pack.open, pack.caret ?? 0);
  if (database) request(SESSION, 'readwrite', (store) => store.put(current, 'current'));
}

async function showKept() {
  const dialog = document.getElementById('kept');
  const list = document.getElementById('kept-list');
  const packs = await keptPacks();
  list.replaceChildren(...packs.map((pack) => {
    const item = document.createElement('li');
    const name = document.createElement('span');
    name.textContent = pack.name || '(no name)';
    const when = document.createElement('span');
    when.className = 'when';
    when.textContent = new Date(pack.date).toLocaleString();
    const open = document.createElement('button');
    open.type = 'button';
    open.textContent = pack.id === current ? 'Open (open now)' : 'Open';
    open.setAttribute('aria-label', `Open ${pack.name}`);
    open.addEventListener('click', async () => {
      await storeNow();
      openKept(pack);
      dialog.close();
    });
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Delete';
    remove.setAttribute('aria-label', `Delete ${pack.name}`);
    remove.disabled = pack.id === current;
    remove.addEventListener('click', async () => {
      if (!confirm(`Delete the pack "${pack.name}" from this browser? This cannot be undone.`)) {
        return;
      }
      await request(PACKS, 'readwrite', (store) => store.delete(pack.id)).catch(unavailable);
      showKept();
    });
    item.append(name, when, open, remove);
    return item;
  }));
  if (!packs.length) list.textContent = 'No pack is kept in this browser.';
  if (!dialog.open) dialog.showModal();
}

export async function startStorage(studioApi) {
  api = studioApi;
  api.setHooks({ onPackChanged: storeSoon, onPackOpened: keepAsNew, onOpenChanged: storeSoon });
  document.getElementById('kept-button').addEventListener('click', showKept);
  document.getElementById('kept-close').addEventListener('click',
                                                         () => document.getElementById('kept').close());
  // The caret moves without an edit; keep it when the tab goes away.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') storeNow();
  });
  window.addEventListener('pagehide', storeNow);
  try {
    database = await openDatabase();
  } catch {
    unavailable();
  }
  let last = null;
  if (database) {
    try {
      const id = await request(SESSION, 'readonly', (store) => store.get('current'));
      if (id) last = await request(PACKS, 'readonly', (store) => store.get(id));
    } catch {
      unavailable();
    }
  }
  if (!api.openFromLink()) {
    if (last) openKept(last);
    else api.openPack('mypack', api.newPackFiles());
  }
}
