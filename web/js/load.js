// The game's code, fetched at once, before anything else on the page and
// before the wait for another page: the .js through the page's preload,
// the .wasm here, compiled while it arrives, its progress counted. The
// players' storage is opened meanwhile.
import {openPlayersStoreEarly} from "./storage.js";

const expected = document.querySelector("meta[name=zomperix-wasm-bytes]");

// seen and total bytes of the .wasm; onProgress, when set, hears of each
// part; compiled is the compiled module's promise (null where the page
// cannot run the game at all).
export const loading = {seen: 0, total: Number(expected && expected.content) || 0, onProgress: null, compiled: null,
                        response: null};

if (location.protocol !== "file:" && typeof WebAssembly === "object" && window.fetch) {
  loading.compiled = fetch("zomperix.wasm").then(function (response) {
    if (!response.ok) throw new Error("zomperix.wasm: " + response.status + " " + response.statusText);
    // Kept for the offline cache, which it fills on a first visit.
    loading.response = response.clone();
    if (!loading.total) loading.total = Number(response.headers.get("Content-Length")) || 0;
    const note = function () { if (loading.onProgress) loading.onProgress(); };
    const wasmType = /^application\/wasm\b/.test(response.headers.get("Content-Type") || "");
    if (!response.body || !WebAssembly.compileStreaming || !wasmType) {
      return response.arrayBuffer().then(function (bytes) {
        loading.seen = loading.total = bytes.byteLength;
        note();
        return WebAssembly.compile(bytes);
      });
    }
    // The compiler takes the response itself: fed through a stream of
    // the page's own, it would wait for the page's script at every
    // chunk. A copy of it counts the progress.
    const reader = response.clone().body.getReader();
    (function count() {
      reader.read().then(function (part) {
        if (part.done) { loading.seen = loading.total; return note(); }
        loading.seen += part.value.length;
        note();
        count();
      }).catch(function () {});
    })();
    return WebAssembly.compileStreaming(response);
  });
}
openPlayersStoreEarly();

// The loading bar, until the first picture.
export function showProgress(box) {
  const fill = box.querySelector(".fill"), text = box.querySelector(".text");
  loading.onProgress = function () {
    const share = loading.total > 0 ? Math.min(1, loading.seen / loading.total) : 0;
    fill.style.width = (100 * share).toFixed(1) + "%";
    text.textContent = "Lädt … " + Math.round(100 * share) + " % · Loading …";
  };
  loading.onProgress();
}
