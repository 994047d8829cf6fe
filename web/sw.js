// The page's service worker: keeps the page's files on install and answers from them first,
// the network after, so the game starts offline once it has loaded once. The cache's name
// carries the build's stamp: a new build installs a new cache and the old one goes.
'use strict';
const CACHE = 'shamble-road-@SHAMBLE_BUILD_STAMP@';
const FILES = ['./', 'index.html', 'shamble.js', 'shamble.wasm', 'shamble.data', 'manifest.webmanifest',
               'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('shamble-road-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's own files only; a query ("?bot=1") asks for the same page.
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request).then((answer) => {
      if (answer.ok && answer.type === 'basic') cache.put(request, answer.clone());
      return answer;
    }))));
});
