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
});
