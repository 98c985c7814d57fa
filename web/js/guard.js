// One page at a time: two pages of the game in one browser would each
// store their own state of the players' files over the other's. Calls
// granted() once this page may play, or refused() when another page
// plays. A page being reloaded gives way a moment late, hence the waits.
export function guardOnePage(granted, refused) {
  if (navigator.locks && navigator.locks.request && window.AbortController) {
    const waiting = new AbortController();
    const timer = setTimeout(function () { waiting.abort(); }, 2000);
    navigator.locks.request("zomperix-players", {signal: waiting.signal}, function () {
      clearTimeout(timer);
      granted();
      return new Promise(function () {});  // held as long as the page lives
    }).catch(refused);
  } else {
    guardWithoutLocks(granted, refused);
  }
}

// Without Web Locks (a plain-http address other than localhost): the
// page that plays keeps a heartbeat in localStorage and answers on a
// BroadcastChannel. A new page plays only when nobody answers and the
// heartbeat is old; of two that claim at once, the last claim stands.
function guardWithoutLocks(granted, refused) {
  const KEY = "zomperix-players-owner";
  const id = Date.now().toString(36) + Math.random().toString(36).slice(2);
  const channel = window.BroadcastChannel ? new BroadcastChannel("zomperix-players") : null;
  const begun = Date.now();
  let owner = false, heard = false;
  const read = function () {
    try { return JSON.parse(localStorage.getItem(KEY) || "null"); } catch (e) { return null; }
  };
  const write = function () { try { localStorage.setItem(KEY, JSON.stringify({id: id, t: Date.now()})); } catch (e) {} };
  const fresh = function (claim) { return claim && claim.id !== id && Date.now() - claim.t < 4000; };
  if (channel) {
    channel.onmessage = function (e) {
      const m = e.data || {};
      if (m.ask && owner) channel.postMessage({here: id});
      if (m.here && m.here !== id) heard = true;
    };
  }
  const ask = function (then) {
    heard = false;
    if (channel) channel.postMessage({ask: id});
    setTimeout(then, 250);
  };
  const attempt = function () {
    ask(function () {
      if (heard || fresh(read())) {
        // Someone plays, or was playing a moment ago: wait a little for
        // a page being reloaded or closed, and for an old heartbeat.
        if (Date.now() - begun < (heard ? 2000 : 4500)) return setTimeout(attempt, 250);
        return refused();
      }
      write();
      setTimeout(function () {
        const claim = read();
        if (!claim || claim.id !== id) return attempt();
        owner = true;
        setInterval(write, 1000);
        addEventListener("pagehide", function () {
          const claim = read();
          if (claim && claim.id === id) { try { localStorage.removeItem(KEY); } catch (e) {} }
        });
        granted();
      }, 150);
    });
  };
  attempt();
}
