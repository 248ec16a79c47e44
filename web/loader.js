// The page's loader, inlined into index.html: the loading card with the real progress
// of the two big downloads (the game's code and its data), then the game's script; a
// clear message with a retry when a download fails or the browser cannot run the game;
// the service worker that keeps the build for offline visits, and its update notice.
(function () {
  'use strict';
  var build = window.ELEMIX_BUILD;
  var BIG_FILES = ['elemix.wasm', 'elemix.data'];

  function element(id) { return document.getElementById(id); }

  function fail(message) {
    console.warn('Elemix: ' + message);
    element('failure-text').textContent = message;
    element('loading').hidden = true;
    element('failure').hidden = false;
  }
  element('retry').addEventListener('click', function () { window.location.reload(); });

  function progress(received) {
    var total = 0;
    var got = 0;
    BIG_FILES.forEach(function (name) {
      total += build.sizes[name];
      got += Math.min(received[name] || 0, build.sizes[name]);
    });
    var percent = Math.floor(100 * got / total);
    element('progress-fill').style.width = percent + '%';
    element('progress').setAttribute('aria-valuenow', String(percent));
    element('loading-text').textContent = 'Loading… ' + (got / 1e6).toFixed(1) + ' of ' +
        (total / 1e6).toFixed(1) + ' MB';
  }

  // One file as bytes, counting them as they come.
  function download(name, received) {
    return fetch(build.files[name]).then(function (answer) {
      if (!answer.ok) throw new Error(name + ' answered HTTP ' + answer.status);
      if (!answer.body || !answer.body.getReader) return answer.arrayBuffer();
      var reader = answer.body.getReader();
      var parts = [];
      var length = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(length);
            var at = 0;
            parts.forEach(function (part) { whole.set(part, at); at += part.length; });
            return whole.buffer;
          }
          parts.push(step.value);
          length += step.value.length;
          received[name] = length;
          progress(received);
          return next();
        });
      }
      return next();
    });
  }

  function canRun() {
    if (typeof WebAssembly !== 'object' || typeof fetch !== 'function') {
      return 'This browser cannot run Elemix: it has no WebAssembly. Try a current browser.';
    }
    // Asked of the interface, not by making a context: a probe context costs a blocking
    // tenth of a second or more on a slow phone, and the game makes its own anyway.
    if (typeof WebGLRenderingContext === 'undefined') {
      return 'This browser cannot draw Elemix: it has no WebGL. Try a current browser.';
    }
    return null;
  }

  // The big downloads start once the card has painted, its picture included: the card
  // is the page's largest paint, and megabytes asked for before it would queue it.
  // (A page opened out of sight paints nothing: a timer starts them there.)
  function afterCardPainted(then) {
    var started = false;
    var once = function () {
      if (!started) { started = true; then(); }
    };
    // An animation-frame callback runs before that frame's paint: the one after it is the
    // first that runs once the card is on screen.
    var painted = function () {
      requestAnimationFrame(function () { requestAnimationFrame(once); });
    };
    setTimeout(once, 1000);
    var icon = document.querySelector('#loading img');
    if (!icon || icon.complete) return painted();
    icon.addEventListener('load', painted);
    icon.addEventListener('error', painted);
  }

  function start() {
    var problem = canRun();
    if (problem) return fail(problem);
    var received = {};
    progress(received);
    afterCardPainted(function () { downloadAndRun(received); });
  }

  function downloadAndRun(received) {
    var Module = window.Module = window.Module || {};
    Module.elemixBuild = build;
    Module.locateFile = function (name) { return build.files[name] || name; };
    Module.onAbort = function (what) {
      fail('Elemix stopped: ' + what + '. Reload the page to play on.');
    };
    Promise.all(BIG_FILES.map(function (name) { return download(name, received); }))
      .then(function (files) {
        Module.wasmBinary = files[0];
        Module.getPreloadedPackage = function () { return files[1]; };
        element('loading-text').textContent = 'Starting…';
        var script = document.createElement('script');
        script.src = build.files['elemix.js'];
        script.onerror = function () {
          fail('The game\'s code did not arrive. Check the connection and try again.');
        };
        document.body.appendChild(script);
      })
      .catch(function (error) {
        fail('The game could not be downloaded (' + error.message + '). Check the connection ' +
             'and try again.');
      });
  }

  // The service worker keeps this build for offline visits. A new build installs
  // beside the one running and waits; the player restarts into it whole.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      function offer(worker) {
        var notice = element('update');
        notice.hidden = false;
        notice.querySelector('button').onclick = function () {
          window.elemixUpdateAccepted = true;
          var restart = function () { worker.postMessage({type: 'activate-now'}); };
          if (window.Module && Module.elemixPersist) Module.elemixPersist(restart);
          else restart();
        };
      }
      function watch(worker) {
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
        });
      }
      if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
      if (registration.installing) watch(registration.installing);
      registration.addEventListener('updatefound', function () { watch(registration.installing); });
    }).catch(function (error) {
      console.warn('Elemix: no offline copy (' + error + ')');
    });
    var reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (window.elemixUpdateAccepted && !reloading) {
        reloading = true;
        window.location.reload();
      }
    });
  }
  window.elemixKeepOffline = keepOffline;

  start();
})();
