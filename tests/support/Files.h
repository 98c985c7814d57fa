// Files for the tests of every layer: a scratch folder as the current
// directory, whole files written and read, the fixtures, and where
// pictures go.
#pragma once

#include <filesystem>
#include <string>

namespace zx::test {

// Where tests write their pictures: build/test-output, or /tmp.
std::filesystem::path OutputDir();

// A file's bytes, written whole (its folder made first) and read back.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// The bytes of tests/fixtures/name; throws when it cannot be read, so
// that a missing fixture fails its test by name.
std::string ReadFixture(const std::string& name);

// Makes a fresh folder the current directory for the lifetime of the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace zx::test
