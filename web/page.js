// The page's side of the game, run before the module starts: the canvas, the game's
// arguments from the page's address, the data folder in the browser's IndexedDB, and
// the moment of the first frame (for the load-time check).
(function () {
  var DATA_DIR = '/data';
  var SCRIPT_FILE = '/tmp/page-script.txt';
  // The development settings the page's address may give; any other is refused.
  var PAGE_SETTINGS = ['time_load_startapp', 'ads', 'remote_config_url'];

  // A path on this page's own site: never another site's address.
  function isOwnPath(path) {
    return /^\/[^\/\\]/.test(path);
  }

  var query = new URLSearchParams(window.location.search);
  var args = ['--data-dir', DATA_DIR];
  query.getAll('set').forEach(function (pair) {
    var key = pair.split('=')[0];
    if (PAGE_SETTINGS.indexOf(key) >= 0) {
      args.push('--set', pair);
    } else {
      console.warn('Elemix: the page address may not set ' + key + '; ignored');
    }
  });
  if (query.get('verbose') === '1') {
    args.push('--verbose');
  }
  var script = query.get('script');
  if (script && !isOwnPath(script)) {
    console.warn('Elemix: the input script must be a path on this site; ignored');
    script = null;
  }
  if (script) {
    args.push('--script', SCRIPT_FILE);
    var dt = query.get('dt');
    if (dt && /^[0-9.]+$/.test(dt)) {
      args.push('--dt', dt);
    }
  }

  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  // The game's log lines name their level: only errors (and the runtime's own
  // failures) are console errors.
  Module.printErr = function (text) {
    if (/^warning/.test(text)) {
      console.warn(text);
    } else if (/^info/.test(text)) {
      console.log(text);
    } else {
      console.error(text);
    }
  };

  // The data folder is IndexedDB through Emscripten's file system: read once before
  // the game starts, written back after every durable write (and when the page hides).
  var syncing = false;
  var again = false;
  Module.elemixPersisted = 0;
  Module.elemixPersist = function () {
    if (syncing) {
      again = true;  // one sync at a time; the next one takes everything since
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        console.error('Elemix: the browser storage did not take the save: ' + error);
      } else {
        Module.elemixPersisted += 1;
      }
      if (again) {
        again = false;
        Module.elemixPersist();
      }
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA_DIR);
    FS.mount(IDBFS, {}, DATA_DIR);
    addRunDependency('elemix-data');
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('Elemix: the browser storage could not be read: ' + error);
      }
      removeRunDependency('elemix-data');
    });
    if (script) {
      addRunDependency('elemix-script');
      fetch(script).then(function (answer) {
        if (!answer.ok) throw new Error('HTTP status ' + answer.status);
        return answer.text();
      }).then(function (text) {
        FS.writeFile(SCRIPT_FILE, text);
      }).catch(function (error) {
        console.error('Elemix: no input script from ' + script + ': ' + error);
      }).finally(function () {
        removeRunDependency('elemix-script');
      });
    }
  });

  Module.postMainLoop = function () {
    if (window.elemixFirstFrameMs === undefined) {
      window.elemixFirstFrameMs = performance.now();  // from the navigation's start
      // The canvas takes the size the page gives it from now on.
      window.dispatchEvent(new Event('resize'));
    }
  };

  window.addEventListener('pagehide', function () { Module.elemixPersist(); });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden && Module.calledRun) Module.elemixPersist();
  });
})();
