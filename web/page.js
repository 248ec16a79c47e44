// The page's side of the game, run before the module starts: the canvas, the game's
// arguments from the page's address, the data folder in the browser's IndexedDB, the
// moment of the first frame (the loading card goes, the music and the offline copy come
// after it), the phone's keyboard, sound unlocked by the first touch, and the game paused
// while the page is out of sight.
(function () {
  var DATA_DIR = '/data';
  var build = Module.elemixBuild || {late: []};
  // The backing store follows the screen's density, up to three pixels a point.
  var MAX_PIXEL_RATIO = 3;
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
  // The remote values come from the file next to the page unless the address names one.
  if (!query.getAll('set').some(function (pair) { return pair.indexOf('remote_config_url=') === 0; })) {
    args.push('--set', 'remote_config_url=' + new URL('remote-config.json', window.location.href).pathname);
  }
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
  // The files the first screens do without: the whole emoji font (the first download
  // holds a cut with the first screens' pictures) and the music.
  function isFont(file) { return /\.ttf$/.test(file.path); }
  var lateFonts = build.late.filter(isFont);
  var lateClips = build.late.filter(function (file) { return !isFont(file); });
  Module.elemixLateClips = lateClips.map(function (file) { return file.resource; });
  Module.elemixLateFonts = lateFonts.map(function (file) { return file.path; });
  var screenPixelRatio = window.devicePixelRatio || 1;
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: function () { return Math.min(screenPixelRatio, MAX_PIXEL_RATIO); }
  });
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
  var waiting = [];  // called once the sync under way (or the next one) has ended
  Module.elemixPersisted = 0;
  Module.elemixPersist = function (done) {
    if (done) waiting.push(done);
    if (syncing) {
      again = true;  // one sync at a time; the next one takes everything since
      return;
    }
    syncing = true;
    var ending = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        console.error('Elemix: the browser storage did not take the save: ' + error);
      } else {
        Module.elemixPersisted += 1;
      }
      ending.forEach(function (callback) { callback(); });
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

  // Fetched once the first frame shows, one after the other so the font (the home
  // screen's pictures) has the whole connection first.
  function fetchLate(file) {
    return fetch(file.url).then(function (answer) {
      if (!answer.ok) throw new Error('HTTP status ' + answer.status);
      return answer.arrayBuffer();
    }).then(function (bytes) {
      FS.writeFile(file.path, new Uint8Array(bytes));
      if (isFont(file)) {
        Module.ccall('elemix_page_font_arrived', null, ['string'], [file.path]);
      } else {
        Module.ccall('elemix_page_clip_arrived', null, ['string'], [file.resource]);
      }
    }).catch(function (error) {
      console.warn('Elemix: ' + file.url + ' did not arrive (' + error + '); ' +
                   (isFont(file) ? 'pictures beyond the first screens stay blank' : 'no music this time'));
    });
  }
  function fetchLateFiles() {
    lateFonts.concat(lateClips).reduce(function (previous, file) {
      return previous.then(function () { return fetchLate(file); });
    }, Promise.resolve());
  }

  window.elemixFrames = 0;
  Module.postMainLoop = function () {
    window.elemixFrames += 1;
    if (window.elemixFirstFrameMs === undefined) {
      window.elemixFirstFrameMs = performance.now();  // from the navigation's start
      // The canvas takes the size the page gives it from now on.
      window.dispatchEvent(new Event('resize'));
      var card = document.getElementById('loading');
      if (card) card.hidden = true;
      fetchLateFiles();
      if (window.elemixKeepOffline) window.elemixKeepOffline();
    }
  };

  // Browsers keep sound off until the player touches the page.
  var soundUnlocked = false;
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function unlockSound() {
    var context = audioContext();
    if (context && !document.hidden) {
      soundUnlocked = true;
      if (context.state === 'suspended') context.resume();
    }
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockSound, {capture: true, passive: true});
  });

  // Out of sight, the game saves (its own visibility handler), the frame loop and the
  // sound stop; back in sight they go on.
  window.addEventListener('pagehide', function () { Module.elemixPersist(); });
  document.addEventListener('visibilitychange', function () {
    if (!Module.calledRun) return;
    var context = audioContext();
    if (document.hidden) {
      Module.elemixPersist();
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      if (context && context.state === 'running') context.suspend();
    } else {
      if (Module.resumeMainLoop) Module.resumeMainLoop();
      if (context && soundUnlocked) context.resume();
    }
  });

  Module.elemixKeyboard = phoneKeyboard(document.getElementById('keyboard-field'));
})();

// The phone's keyboard: the game's text field asks for it, the page focuses a hidden
// input (a phone shows its keyboard for a focused input only) and hands what it types to
// the game. The input's value is compared before and after each change: a keyboard that
// composes words changes it in place. A sentinel character stays in front, so an erase
// on an empty field still reaches the game.
function phoneKeyboard(field) {
  var SENTINEL = '\u00a0';
  var BACKSPACE = 8;
  var wanted = false;
  var before = SENTINEL;
  if (!field) {
    return {show: function () {}, hide: function () {}, onScreen: function () { return false; },
            coveredPixels: function () { return 0; }};
  }
  function reset() {
    field.value = SENTINEL;
    before = SENTINEL;
  }
  // Typed text goes through the field only: the game's own key handler must not see it
  // a second time.
  field.addEventListener('keypress', function (event) { event.stopPropagation(); });
  field.addEventListener('keydown', function (event) {
    if (event.key === 'Backspace' || event.keyCode === 229) event.stopPropagation();
  });
  field.addEventListener('input', function () {
    var after = field.value;
    var same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) same++;
    for (var erased = before.length - same; erased > 0; erased--) {
      Module.ccall('elemix_page_key', null, ['number'], [BACKSPACE]);
    }
    var typed = after.slice(same);
    if (typed) Module.ccall('elemix_page_typed', null, ['string'], [typed]);
    if (after.indexOf(SENTINEL) !== 0) reset();
    else before = after;
  });
  // A phone raises its keyboard only for a focus in the player's own gesture.
  document.addEventListener('touchend', function () {
    if (wanted && document.activeElement !== field) field.focus({preventScroll: true});
  }, true);
  return {
    show: function () {
      wanted = true;
      reset();
      field.focus({preventScroll: true});
    },
    hide: function () {
      wanted = false;
      field.blur();
    },
    onScreen: function () {
      return navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
    },
    // Canvas pixels under the keyboard: the part of the canvas below the visual viewport.
    coveredPixels: function () {
      var view = window.visualViewport;
      if (!wanted || !view) return 0;
      var box = Module.canvas.getBoundingClientRect();
      var covered = Math.max(0, box.bottom - (view.offsetTop + view.height));
      return box.height > 0 ? covered * Module.canvas.height / box.height : 0;
    }
  };
}
