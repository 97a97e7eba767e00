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
  // The game draws at most two canvas pixels to the page's pixel. A phone of three device pixels
  // to the point would have the game fill 2.25 times as many pixels in every frame (the whole
  // frame is drawn again whenever anything in it changes) for a sharpness hard to see at arm's
  // length; the browser stretches the canvas over the rest. SDL asks this for the window's
  // pixel ratio when it makes the window and whenever the page's size or ratio changes.
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    return Math.min((typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0, 2);
  },
  marchlands_stopped: function (status) {
    if (Module['onMarchlandsStopped']) Module['onMarchlandsStopped'](status);
  }
});
