// The service worker: keeps one whole build (the page, its hashed files, the manifest
// and icons) in a cache named after the build, and answers from it, so a second visit
// starts offline. A new build is cached whole beside the old one before it takes over,
// and the old cache goes when it does: a page never mixes two builds. The remote values
// are asked of the network first (a publisher changes them without a release).
'use strict';
var BUILD = self.ELEMIX_SW_BUILD;  // set above by the build: {version, precache, fresh}
var CACHE = 'elemix-' + BUILD.version;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(BUILD.precache.map(function (path) {
      return new Request(path, {cache: 'reload'});  // never a stale copy of the old build
    }));
  }).then(function () {
    // The first build takes over at once; a later one waits for the player.
    return self.registration.active ? undefined : self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('elemix-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data && event.data.type === 'activate-now') self.skipWaiting();
});

function ownPath(request) {
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return null;
  var scope = new URL(self.registration.scope).pathname;
  var path = url.pathname.indexOf(scope) === 0 ? url.pathname.slice(scope.length) : null;
  return path === '' ? 'index.html' : path;
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var path = ownPath(request);
  if (path === null) return;
  if (BUILD.fresh.indexOf(path) >= 0) {
    event.respondWith(fetch(request).then(function (answer) {
      if (answer.ok) {
        var copy = answer.clone();
        caches.open(CACHE).then(function (cache) { cache.put(path, copy); });
      }
      return answer;
    }).catch(function () {
      return caches.match(path, {cacheName: CACHE}).then(function (kept) {
        return kept || Response.error();
      });
    }));
    return;
  }
  if (request.mode === 'navigate') path = 'index.html';
  if (BUILD.precache.indexOf(path) < 0) return;
  event.respondWith(caches.match(path, {cacheName: CACHE}).then(function (kept) {
    return kept || fetch(request);
  }));
});
