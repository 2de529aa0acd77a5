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
});
