// Keeps every file of the site for offline use. The build writes the list of
// files and a cache name from their contents' hash: a new version of any file
// is a new worker, which keeps the new version and drops the old copy.
'use strict';
const CACHE = 'stelvaro-@CONTENT_HASH@';
const FILES = [@FILES@];

// What the page has just loaded comes from the browser's HTTP cache, not
// again from the network: the hashed files are kept there for good, and the
// page and the rest are asked for again only if changed.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: /\.[0-9a-f]{12}\./.test(file) ? 'default' : 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('stelvaro-') && name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache (the page for its folder and for
// index.html alike); anything else as the network gives it.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const page = url.pathname.endsWith('/index.html') ? new URL('./', url) : null;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(page || event.request, {ignoreSearch: true}))
    .then((cached) => cached || fetch(event.request)));
});
