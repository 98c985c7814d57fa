// Offline: a page visited once comes from the service worker's cache
// (sw.js). A new build found on one visit takes over on the next one,
// before the game starts, so that no page mixes two builds. The promise
// settles when the game may start with the build this page has.
let registered = Promise.resolve(null);

// On a first visit, once the game runs: the page's own responses go into
// the worker's cache (the .wasm as it came, the rest from the browser's
// cache, which has them from this visit), and the worker is told.
export function fillWorkerCache(wasmResponse) {
  if (navigator.serviceWorker && navigator.serviceWorker.controller) return;
  registered.then(function (registration) {
    const worker = registration && (registration.installing || registration.waiting);
    if (!worker || !window.caches) return;
    const version = document.querySelector("meta[name=zomperix-version]").content;
    const name = "zomperix " + registration.scope + " " + version + " from the page";
    const scope = registration.scope;
    const here = new URL(location.href);
    here.search = here.hash = "";
    const pageFiles = [here.href, new URL("zomperix.js", scope).href].concat(
      Array.from(document.querySelectorAll("link[rel=modulepreload], script[src]"), function (e) {
        return new URL(e.getAttribute("href") || e.getAttribute("src"), location.href).href;
      }));
    // Only on the first visit: a worker that replaces a build fetches its own.
    return caches.keys().then(function (names) {
      if (names.some(function (n) { return n.indexOf("zomperix " + scope + " ") === 0; })) return null;
      return caches.open(name);
    }).then(function (cache) {
      if (!cache) return;
      const puts = Array.from(new Set(pageFiles)).map(function (url) {
        return fetch(url, {cache: "force-cache"}).then(function (response) {
          if (!response.ok) return;
          const copies = [cache.put(url, response.clone())];
          // The page is also the folder's own address.
          if (url === here.href && /\/index\.html$/.test(url)) copies.push(cache.put(new URL("./", url).href, response));
          return Promise.all(copies);
        });
      });
      if (wasmResponse) puts.push(cache.put(new URL("zomperix.wasm", scope).href, wasmResponse));
      return Promise.all(puts);
    }).catch(function () {}).then(function () { worker.postMessage("filled"); });
  });
}

export function registerWorker() {
  if (!("serviceWorker" in navigator && window.isSecureContext)) return Promise.resolve();
  registered = navigator.serviceWorker.register("sw.js", {updateViaCache: "none"}).catch(function (e) {
    console.log("no service worker: " + e);
    return null;
  });
  if (!navigator.serviceWorker.controller) return Promise.resolve();
  return navigator.serviceWorker.getRegistration().then(function (registration) {
    if (!registration || !registration.waiting) return;
    // Asked again until it has: a worker asked while the page before
    // is still going away may not hear it.
    // Should it not take over soon, this visit plays the build it has.
    return new Promise(function (resolve) {
      const waiting = registration.waiting;
      let given = false;
      navigator.serviceWorker.addEventListener("controllerchange", function () {
        if (!given) location.reload();
      });
      waiting.postMessage("take over");
      const asking = setInterval(function () { waiting.postMessage("take over"); }, 400);
      setTimeout(function () { given = true; clearInterval(asking); resolve(); }, 8000);
    });
  }).catch(function () {});
}
