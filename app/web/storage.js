// The data folder of the browser build: a folder in the page's memory, loaded from IndexedDB
// before the game starts and copied back whenever the game asks (after every flush of the
// stored settings) and when the page is hidden.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = '/data';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('data-folder');
  FS.syncfs(true, function (err) {
    // A browser that refuses IndexedDB (private windows of some) still plays, from memory.
    if (err) console.warn('wattsome: the stored data could not be read: ' + err);
    // Tools and tests may prepare the data folder before the game reads it.
    if (typeof window.wattsomeBeforeStart === 'function') window.wattsomeBeforeStart(FS, dir);
    removeRunDependency('data-folder');
  });

  var saving = false, again = false;
  Module.saveDataFolder = function () {
    if (saving) { again = true; return; }
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (err) console.warn('wattsome: the data could not be stored: ' + err);
      Module.dataSaves = (Module.dataSaves || 0) + 1;
      if (again) { again = false; Module.saveDataFolder(); }
    });
  };
  // Whether every copy asked for so far has reached IndexedDB.
  Module.dataSaved = function () { return !saving && !again; };
});
