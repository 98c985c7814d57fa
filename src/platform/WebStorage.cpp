#include "platform/WebStorage.h"

#include "platform/KeepFiles.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Both return a malloc'ed message, or null when all went well.
// clang-format off
EM_ASYNC_JS(char*, zx_storage_mount, (const char* path), {
    var folder = UTF8ToString(path);
    var message = await new Promise(function(resolve) {
        try {
            FS.mkdir(folder);
            FS.mount(IDBFS, {}, folder);
            FS.syncfs(true, function(error) { resolve(error ? String(error.message || error) : null); });
        } catch (error) {
            resolve(String(error.message || error));
        }
    });
    if (message === null) { Module.zxStoredFolder = folder; return 0; }
    return stringToNewUTF8(message);
});

EM_ASYNC_JS(char*, zx_storage_store, (), {
    var message = await new Promise(function(resolve) {
        try {
            FS.syncfs(false, function(error) {
                resolve(error ? String((error.name ? error.name + ": " : "") + (error.message || error)) : null);
            });
        } catch (error) {
            resolve(String(error.message || error));
        }
    });
    if (message === null) return 0;
    return stringToNewUTF8(message);
});
// clang-format on

namespace zx {
namespace {

std::string Take(char* message) {
    if (message == nullptr) return {};
    std::unique_ptr<char, decltype(&std::free)> owned(message, &std::free);
    std::string text(owned.get());
    return text.empty() ? std::string("unknown storage error") : text;
}

}  // namespace

bool MountStoredFolder(const char* path, std::string& error) {
    error = Take(zx_storage_mount(path));
    return error.empty();
}

std::string StoreFolder() { return Take(zx_storage_store()); }

// Only a mounted folder is stored; before (and in a page without one)
// there is nothing to keep.
std::string KeepWrittenFiles() { return StoreFolder(); }

}  // namespace zx
