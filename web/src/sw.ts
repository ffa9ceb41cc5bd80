// Keeps the page usable without a network after the first visit: every
// file of the page is cached on install and served from the cache first.
/// <reference lib="webworker" />
declare const self: ServiceWorkerGlobalScope;
declare const DATEIEN: string[];
declare const VERSION: string;

const SPEICHER = `trevalo-${VERSION}`;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(SPEICHER).then((c) => c.addAll(DATEIEN)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(
    caches
      .keys()
      .then((namen) => Promise.all(namen.filter((n) => n !== SPEICHER).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.match(e.request, { ignoreSearch: true }).then((r) => r ?? fetch(e.request)));
});
