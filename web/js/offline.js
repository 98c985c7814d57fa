// Offline: a page visited once comes from the service worker's cache
// (sw.js). A new build found on one visit takes over on the next one,
// before the game starts, so that no page mixes two builds. The promise
// settles when the game may start with the build this page has.
export function registerWorker() {
  if (!("serviceWorker" in navigator && window.isSecureContext)) return Promise.resolve();
  navigator.serviceWorker.register("sw.js", {updateViaCache: "none"}).catch(function (e) {
    console.log("no service worker: " + e);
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
