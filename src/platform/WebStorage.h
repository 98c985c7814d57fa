// The players' files in the browser: a folder kept in the page's
// IndexedDB storage between visits.
//
// The folder is loaded while the game shows its first picture; after
// each completed write the game asks for it to be stored, and waits
// until it is, so a reload right after a save keeps it.
#pragma once

#include <string>

namespace zx {

// Mounts the stored folder at `path` (made at once, empty) and starts
// loading what an earlier visit left there; a folder without a player
// list gets an empty one, as a fresh game folder has.
void StartLoadingStoredFolder(const char* path);

// Waits until the folder is loaded. False, with `error` set, when the
// browser's storage is not available.
bool FinishLoadingStoredFolder(std::string& error);

// Stores the folder's present state. Empty when done, else what failed
// (a full quota, storage taken away).
std::string StoreFolder();

}  // namespace zx
