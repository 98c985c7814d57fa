// Fuzzes the players' archive reader with arbitrary bytes. What it takes
// must be what the game may store: plain names in the top folder, each
// once, and the files written out again read back the same.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ustar.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view archive(reinterpret_cast<const char*>(data), size);
    std::vector<zx::ArchivedFile> files;
    std::string error;
    if (!zx::ReadUstar(archive, files, error)) {
        Check(files.empty() && !error.empty());
        return 0;
    }
    std::set<std::string> names;
    for (const zx::ArchivedFile& file : files) {
        Check(!file.name.empty() && file.name != "." && file.name != "..");
        Check(file.name.find('/') == std::string::npos && file.name.find('\0') == std::string::npos);
        Check(names.insert(file.name).second);
        Check(file.bytes.size() <= size);
    }
    // Names longer than a header holds are written cut; the rest read back.
    std::vector<zx::ArchivedFile> plain;
    for (const zx::ArchivedFile& file : files) {
        if (file.name.size() <= 100 && file.modified >= 0) plain.push_back(file);
    }
    std::vector<zx::ArchivedFile> again;
    Check(zx::ReadUstar(zx::WriteUstar(plain), again, error));
    Check(again.size() == plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        Check(again[i].name == plain[i].name && again[i].bytes == plain[i].bytes);
    }
    return 0;
}
