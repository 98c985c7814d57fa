#include "platform/WebStorage.h"

#include <emscripten.h>

#include <array>

#include "platform/KeepFiles.h"

// Both return 0 when all went well, else 1 with the browser's message in
// the buffer given.
// clang-format off
EM_ASYNC_JS(int, zx_storage_mount, (const char* path, char* message, int size), {
    var folder = UTF8ToString(path);
    var problem = await new Promise(function(resolve) {
        try {
            FS.mkdir(folder);
            FS.mount(IDBFS, {}, folder);
            FS.syncfs(true, function(error) { resolve(error ? String(error.message || error) : null); });
        } catch (error) {
            resolve(String(error.message || error));
        }
    });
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

bool MountStoredFolder(const char* path, std::string& error) {
    Message message{};
    if (zx_storage_mount(path, message.data(), static_cast<int>(message.size())) == 0) return true;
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
