/*
 * Links the game's file folder to the browser's IndexedDB through Emscripten's file system.
 * StartLoadingStoredFolder begins an asynchronous load and leaves its promise in Module.zxLoaded;
 * FinishLoadingStoredFolder awaits that promise, so it comes second. StoreFolder writes the other
 * way, from memory to the browser, and KeepWrittenFiles words its failure for a message.
 */
#include "platform/WebStorage.h"

#include <emscripten.h>

#include <array>

#include "platform/KeepFiles.h"

// The waits return 0 when all went well, else 1 with the browser's
// message in the buffer given.
// clang-format off
EM_JS(void, zx_storage_start, (const char* path), {
    var folder = UTF8ToString(path);
    Module.zxLoaded = new Promise(function(resolve) {
        // A promise's function runs at once, so the folder is already made and mounted when the
        // call returns; only the load itself is still pending.
        try {
            FS.mkdir(folder);
            FS.mount(IDBFS, {}, folder);
            // With true, syncfs copies from IndexedDB into memory; zx_storage_store passes false
            // for the opposite direction.
            FS.syncfs(true, function(error) {
                if (error) return resolve(String(error.message || error));
                if (!FS.analyzePath(folder + "/spin.dat").exists) FS.writeFile(folder + "/spin.dat", "");
                Module.zxFolderLoaded = true;
                resolve(null);
            });
        } catch (error) {
            resolve(String(error.message || error));
        }
    });
});

EM_ASYNC_JS(int, zx_storage_finish, (char* message, int size), {
    var problem = await Module.zxLoaded;
    if (problem === null) return 0;
    stringToUTF8(problem || "unknown error", message, size);
    return 1;
});

EM_ASYNC_JS(int, zx_storage_store, (char* message, int size), {
    var problem = await new Promise(function(resolve) {
        try {
            FS.syncfs(false, function(error) {
                resolve(error ? String((error.name ? error.name + ": " : "") + (error.message || error)) : null);
            });
        } catch (error) {
            resolve(String(error.message || error));
        }
    });
    if (problem === null) return 0;
    stringToUTF8(problem || "unknown error", message, size);
    return 1;
});
// clang-format on

namespace zx {
namespace {

using Message = std::array<char, 512>;

}  // namespace

void StartLoadingStoredFolder(const char* path) { zx_storage_start(path); }

bool FinishLoadingStoredFolder(std::string& error) {
    // Holds at most 511 bytes of text and the closing zero; stringToUTF8 cuts a longer message.
    Message message{};
    if (zx_storage_finish(message.data(), static_cast<int>(message.size())) == 0) return true;
    error = message.data();
    return false;
}

std::string StoreFolder() {
    Message message{};
    if (zx_storage_store(message.data(), static_cast<int>(message.size())) == 0) return {};
    return message.data();
}

std::string KeepWrittenFiles() {
    const std::string problem = StoreFolder();
    return problem.empty() ? problem : "the browser's storage refused it (" + problem + ")";
}

}  // namespace zx
