/*
 * Wraps the page's storage functions for loading and storing a folder: a return of 0 is success,
 * and otherwise the text the page wrote into a zeroed 512-byte buffer becomes the error.
 */
#include "platform/WebStorage.h"

#include <array>

#include "platform/KeepFiles.h"
#include "platform/WebLibrary.h"

namespace zx {
namespace {

using Message = std::array<char, 512>;

}  // namespace

void StartLoadingStoredFolder(const char* path) { zx_storage_start(path); }

bool FinishLoadingStoredFolder(std::string& error) {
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

// Empty still means success here; a failure text is wrapped in a sentence.
std::string KeepWrittenFiles() {
    const std::string problem = StoreFolder();
    return problem.empty() ? problem : "the browser's storage refused it (" + problem + ")";
}

}  // namespace zx
