// The imports of the page's program: each hands over to page.js, which set up
// Module.page before the program loaded.
mergeInto(LibraryManager.library, {
  infoview_present: function (rgba, width, height, pcTimeMs) {
    Module.page.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, pcTimeMs);
  },
  infoview_run_started: function () {
    Module.page.runStarted();
  },
  infoview_run_ended: function () {
    Module.page.runEnded();
  },
  // A page made for a pack: its tables copied into block (size bytes) and
  // size returned; 0 for the built-in pack, -1 when the page's are damaged.
  infoview_pack_tables: function (block, size) {
    const tables = Module.page.packTables;
    if (tables === null) return 0;
    if (!(tables instanceof Uint8Array) || tables.length !== size) {
      Module.page.packDamaged();
      return -1;
    }
    HEAPU8.set(tables, block);
    return size;
  },
  // The studio's preview: where a new instance starts. A place to bring the
  // viewer to (0 the credits, 1-12 a page), or the keys of the instance
  // before to replay (their bytes); -1 for neither, as in a shipped page.
  infoview_replay_place: function () {
    const place = Module.page.replayPlace;
    return typeof place === 'number' ? place : -1;
  },
  infoview_replay_log_size: function () {
    const log = Module.page.replayLog;
    return log instanceof Uint8Array ? log.length : -1;
  },
  infoview_replay_log: function (block) {
    HEAPU8.set(Module.page.replayLog, block);
  },
  // After each sleep: an instance the studio has let go of (it shows
  // another pack now) ends here, its stack thrown away.
  infoview_woken: function () {
    if (Module.page.retired) throw 'unwind';
  },
});
