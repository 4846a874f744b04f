// The service worker: keeps this version's files, so that the page loads
// and calculates with no network once it has been loaded; a new version
// (its name changes with the files) replaces the old one's cache.
const VERSION = '@LEDCALC_SITE_VERSION@';
const FILES = [@LEDCALC_SITE_FILES@];
const CACHE = `ledcalc-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()),
  );
});

// The address's hash never reaches the network; a query is ignored too, so
// every link finds the cached page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit ?? fetch(event.request)),
  );
});
