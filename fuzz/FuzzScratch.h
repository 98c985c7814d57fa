// The readers open files by name in the current directory, so each fuzz
// input is written to a file in a scratch folder of the fuzzer's own
// (in memory where the machine has /dev/shm).
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zx::fuzz {

inline void EnterScratchFolder() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/zomperix-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
        std::perror("zomperix fuzz: scratch folder");
        std::abort();
    }
}

inline void WriteInput(const char* name, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(name, "wb");
    if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror("zomperix fuzz: writing the input");
        std::abort();
    }
}

}  // namespace zx::fuzz
