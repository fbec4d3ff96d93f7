// Runs inside the game's module before it starts (emcc --pre-js): the data directory and its
// copy in IndexedDB, the page's script file, and what the page shows when a run ends.
(function () {
  var page = Module['ovindoPage'];
  var DATA_DIR = '/ovindo';
  var storage = { lasting: false, busy: false, again: false, warned: false };

  // Said once: the game goes on in memory, and progress lasts as long as the tab.
  function storageFailed(error) {
    storage.lasting = false;
    if (storage.warned) return;
    storage.warned = true;
    page.notice('progress cannot be kept in this browser (' + (error && error.message || error)
      + '); the game goes on, but what it saves lasts only until the page closes');
  }

  // Copies the data directory into IndexedDB; a flush made while one copy runs is copied after it.
  function saveToStorage() {
    if (!storage.lasting) return;
    if (storage.busy) { storage.again = true; return; }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      if (error) { storageFailed(error); return; }
      if (storage.again) { storage.again = false; saveToStorage(); }
    });
  }

  Module['preRun'] = (Module['preRun'] || []).concat([function () {
    FS.mkdir(DATA_DIR);
    FS.mkdir('/shots');
    if (page.scriptText !== null) FS.writeFile(page.scriptPath, page.scriptText);
    ENV['SDL_VIDEODRIVER'] = 'emscripten';
    if (page.memoryOnly) return;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no IndexedDB');
      FS.mount(IDBFS, {}, DATA_DIR);
    } catch (error) {
      storageFailed(error);
      return;
    }
    addRunDependency('ovindo-storage');
    FS.syncfs(true, function (error) {
      if (error) storageFailed(error);
      else storage.lasting = true;
      removeRunDependency('ovindo-storage');
    });
  }]);

  page.settingsFlushed = saveToStorage;

  // The frames' figures: when the first was drawn (since the navigation began), and the work of
  // the last FRAMES_KEPT frames as [game time s, milliseconds] (the page benchmark reads them).
  var FRAMES_KEPT = 3600;
  page.frames = [];
  page.frameDone = function (gameTime, milliseconds) {
    if (page.firstFrameAt === undefined) {
      page.firstFrameAt = performance.now();
      page.loaded();
    }
    if (page.frames.length >= FRAMES_KEPT) page.frames.shift();
    page.frames.push([gameTime, milliseconds]);
  };

  // The end of a run: the settings dump (dump=1) and the script's shots go into the page.
  page.runEnded = function (code) {
    try {
      var dump = FS.readFile('/tmp/settings-dump.txt', { encoding: 'utf8' });
      document.getElementById('settings').textContent = dump;
    } catch (e) { /* no dump asked for */ }
    var shots = document.getElementById('shots');
    FS.readdir('/shots').forEach(function (name) {
      if (!/\.png$/.test(name)) return;
      var picture = document.createElement('img');
      picture.id = 'shot-' + name.replace(/\.png$/, '');
      var bytes = FS.readFile('/shots/' + name), text = '';
      for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
      picture.src = 'data:image/png;base64,' + btoa(text);
      shots.appendChild(picture);
    });
    document.body.setAttribute('data-ended', String(code));
  };
})();
