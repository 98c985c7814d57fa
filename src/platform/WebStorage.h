// The players' files in the browser: a folder kept in the page's
// IndexedDB storage between visits.
//
// The folder is loaded once before the game starts; after each completed
// write the game asks for it to be stored, and waits until it is, so a
// reload right after a save keeps it.
#pragma once

#include <string>

namespace zx {

// Mounts the stored folder at `path` and loads what an earlier visit
// left there. False, with `error` set, when the browser's storage is not
// available.
bool MountStoredFolder(const char* path, std::string& error);

// Stores the folder's present state. Empty when done, else what failed
// (a full quota, storage taken away).
std::string StoreFolder();

}  // namespace zx
