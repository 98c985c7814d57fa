// The players' storage, opened as the game's file system opens it (the
// same name, version and store), so that a first visit does not wait for
// the database to be made after the code has arrived.
export function openPlayersStoreEarly() {
  if (!window.indexedDB) return;
  try {
    const opening = indexedDB.open("/zomperix", 21);
    opening.onupgradeneeded = function () {
      const db = opening.result;
      const store = db.objectStoreNames.contains("FILE_DATA") ? opening.transaction.objectStore("FILE_DATA")
                                                              : db.createObjectStore("FILE_DATA");
      if (!store.indexNames.contains("timestamp")) store.createIndex("timestamp", "timestamp", {unique: false});
    };
    opening.onsuccess = function () { opening.result.close(); };
  } catch (e) {}
}
