// What the game calls in the page (emcc --js-library).
mergeInto(LibraryManager.library, {
  // After a save: /save written back to the browser's storage. One write-back at a time; a save
  // made during one is covered by another right after it.
  // SDL's sound asks for emscripten's autoResumeAudioContext and dynCall, and pre.js for FS and
  // ENV (the game never runs without saving, so they come in with this).
  marchlands_sync_storage__deps: ['$FS', '$ENV', '$autoResumeAudioContext', '$dynCall'],
  marchlands_sync_storage: function () {
    if (Module['marchlandsSyncing']) {
      Module['marchlandsSyncAgain'] = true;
      return;
    }
    Module['marchlandsSyncing'] = true;
    var done = function (error) {
      if (error) console.error('The saved game could not be written to the browser storage: ' + error);
      if (Module['marchlandsSyncAgain']) {
        Module['marchlandsSyncAgain'] = false;
        FS.syncfs(false, done);
        return;
      }
      Module['marchlandsSyncing'] = false;
    };
    FS.syncfs(false, done);
  },
  marchlands_stopped: function (status) {
    if (Module['onMarchlandsStopped']) Module['onMarchlandsStopped'](status);
  }
});
