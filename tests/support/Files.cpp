/*
 * Gives tests real files to work on and a private folder to do it in. ScratchDir switches the
 * whole process to its folder, so relative paths given to WriteFile and ReadFile land there until
 * it is destroyed. All bytes pass in binary mode, with line ends untouched.
 */
#include "Files.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zx::test {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, unlike a fixture.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReadFixture(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(ZX_SOURCE_DIR) / "tests" / "fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("the fixture " + path.string() + " cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path OutputDir() {
    const char* dir = std::getenv("ZX_TEST_OUTPUT");
    std::filesystem::path path = dir && *dir ? dir : std::filesystem::temp_directory_path() / "zomperix-test-output";
    std::filesystem::create_directories(path);
    return path;
}

ScratchDir::ScratchDir() {
    static std::atomic<int> counter{0};
    previous_ = std::filesystem::current_path();
    // The process id keeps parallel test programs apart, the counter the objects within one
    // program.
    path_ = std::filesystem::temp_directory_path() /
            ("zomperix-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
    // A destructor must not throw, so errors are dropped. The old directory is restored before the
    // folder is removed.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zx::test
