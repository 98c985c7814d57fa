// The page's files, kept for playing offline: cached whole under the
// build's version when this worker installs, and served only from that
// cache once it is whole. A new build comes with a new worker (this file
// changes with the version), which serves the next visit. The files are
// named relative to this worker, so the game works from any path it is
// served under.
//
// One build at a time: every file is checked against its digest of this
// build before any is cached, and the cache counts only with its mark,
// written last. A cache without it (an install cut short, files taken
// away) is never used: the page then comes from the network, whole,
// rather than an old script meeting a new program.
"use strict";
const VERSION = "@VERSION@";
// Every file of build-web/ but this one, with its SHA-256, written in by scripts/web.sh.
const FILES = [@FILES@];
const PREFIX = "zomperix " + self.registration.scope + " ";
const CACHE = PREFIX + VERSION;
const WHOLE = new URL("zomperix-cache-whole", self.location).href;
const address = (name) => new URL(name, self.location).href;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

async function ofThisBuild(name, digest, response) {
  if (!response.ok) throw new Error(name + ": " + response.status);
  if (hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer())) !== digest) {
    throw new Error(name + " is not of build " + VERSION);
  }
  return response;
}

// A file of this build: the one the page handed over, where it is this
// build's, else fetched.
async function fileOfThisBuild([name, digest], handed) {
  const request = new Request(address(name), {cache: "reload"});
  const given = handed && await handed.match(address(name));
  if (given) {
    try {
      return [request, await ofThisBuild(name, digest, given)];
    } catch (e) {
      // Not this build's: fetched below.
    }
  }
  return [request, await ofThisBuild(name, digest, await fetch(request))];
}

// On a first visit the page hands over what it has fetched itself (in
// FROM_PAGE, then it says "filled"), so that nothing is downloaded twice.
const FROM_PAGE = CACHE + " from the page";
let filled = null;
const pageFilled = new Promise((resolve) => { filled = resolve; });

// Installed whole, it takes over at once: a page fetches its code at its
// very start, so a page that is already open keeps the build it has.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    try {
      await caches.delete(CACHE);  // what an install cut short left
      const first = !(await caches.keys()).some((n) => n.startsWith(PREFIX) && n !== CACHE && n !== FROM_PAGE);
      if (first) await Promise.race([pageFilled, new Promise((resolve) => setTimeout(resolve, 20000))]);
      const handed = first ? await caches.open(FROM_PAGE) : null;
      const fetched = await Promise.all(FILES.map((file) => fileOfThisBuild(file, handed)));
      const cache = await caches.open(CACHE);
      for (const [request, response] of fetched) await cache.put(request, response);
      await cache.put(WHOLE, new Response(VERSION));
    } finally {
      await caches.delete(FROM_PAGE);  // handed over for this install only
    }
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
  if (event.data === "filled") filled();
});

// This build's cache when it is whole, else null (looked at again on the
// next request).
let whole = null;
function wholeCache() {
  if (!whole) {
    whole = caches.open(CACHE).then(async (cache) => {
      if (!(await cache.match(WHOLE))) return null;
      for (const [name] of FILES) {
        if (!(await cache.match(address(name)))) return null;
      }
      return cache;
    }).catch(() => null);
    whole.then((cache) => { if (!cache) whole = null; });
  }
  return whole;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(wholeCache().then((cache) => {
    if (!cache) return fetch(request);
    return cache.match(request, {ignoreSearch: true}).then((cached) => cached || fetch(request));
  }));
});
