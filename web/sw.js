// Keeps the game's files so that, once opened, it plays offline. The cache is named after the
// build: a new build's worker fills its own cache and drops the old one.
const CACHE = 'marchlands-@MARCHLANDS_BUILD_ID@';
const FILES = ['./', 'index.html', 'marchlands.js', 'marchlands.wasm', 'marchlands.data',
               'manifest.webmanifest', 'icons/icon-128.png', 'icons/icon-256.png',
               'icons/icon-512.png'];

self.addEventListener('install', (event) => {
  // The page has just loaded these: the browser's HTTP cache answers most of them (a request
  // that checks, not a second download).
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('marchlands-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache, else from the server; nothing else is asked for.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
