// The page's files, kept for playing offline: cached whole under the
// build's version when this worker installs, served from that cache
// first. A new build comes with a new worker (this file changes with the
// version), which serves the next visit. The
// files are named relative to this worker, so the game works from any
// path it is served under.
"use strict";
const VERSION = "@VERSION@";
// Every file of build-web/ but this one, written in by scripts/web.sh.
const FILES = [@FILES@];
const PREFIX = "zomperix " + self.registration.scope + " ";
const CACHE = PREFIX + VERSION;

// Installed whole, it takes over at once: a page fetches its code at its
// very start, so a page that is already open keeps the build it has.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((name) => new Request(new URL(name, self.location).href, {cache: "reload"}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
