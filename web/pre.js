// Runs before the game starts (emcc --pre-js).

// The saved game lives in /save, kept in the browser's own storage (IndexedDB): read back before
// the game opens its store, written back after every save (library.js).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // index.html?trace-launch: the game logs its first frame and when it has settled, as
  // MARCHLANDS_TRACE_LAUNCH does on the desktop (bench/web_bench.mjs reads it).
  if (/[?&]trace-launch\b/.test(location.search)) ENV['MARCHLANDS_TRACE_LAUNCH'] = '1';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('marchlands-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('The saved game could not be read from the browser storage: ' + error);
    removeRunDependency('marchlands-storage');
  });
});

// Browsers start sound only after a gesture: the first tap, click or key lets the game's sound
// (opened when the game starts) play.
(function () {
  var events = ['pointerdown', 'touchend', 'mousedown', 'keydown'];
  function unlock() {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context) return;
    if (context.state === 'suspended') context.resume();
    if (context.state === 'running') {
      events.forEach(function (e) { document.removeEventListener(e, unlock, true); });
    }
  }
  events.forEach(function (e) { document.addEventListener(e, unlock, true); });
})();

// For the page and its tests: the game's state (the driver's dump) as an object.
Module['marchlandsState'] = function () {
  return JSON.parse(UTF8ToString(Module['_marchlands_state']()));
};
// Whether everything saved has reached the browser's storage.
Module['marchlandsStorageIdle'] = function () { return !Module['marchlandsSyncing']; };
