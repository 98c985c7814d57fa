// A file replaced whole or not at all. The new contents go to a temporary
// file in the same folder, reach the disk, and are renamed over the old
// file, so a full disk, a crash or a kill at any moment leaves the old
// file or the new one, never a cut one. Through a symbolic link the link's
// target is replaced and the link stays; the new file keeps the old one's
// permission bits.
//
// Failures are errno values, for the caller to word: the game's text
// files stop with a run-time error, the level tool prints a line.
#pragma once

#include <string>
#include <string_view>

namespace zx {

class AtomicFile {
public:
    // A path as it stands on disk. Nothing touches the disk before Stage().
    explicit AtomicFile(std::string path);
    // A staged file that was never installed is removed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Follows symbolic links to the file that is really written (relative
    // links from the link's folder). 0, or why not: ELOOP, EISDIR for a
    // link that names a folder, or readlink's error. Stage() resolves
    // first by itself; a caller that checks the old file calls it before.
    int Resolve();
    // The file the write goes to, once resolved.
    const std::string& Target() const { return target_; }

    // Writes the bytes to a temporary file beside the target and flushes
    // them to the disk: every failure of a full disk happens here, with
    // nothing replaced. 0 or the errno.
    int Stage(std::string_view bytes);
    // Renames the staged file over the target, then flushes the folder, so
    // that the rename itself is kept. Temporaries left by processes that
    // were killed while writing the same file are removed. 0 or the errno.
    int Install();
    // Both steps.
    int Replace(std::string_view bytes);

private:
    std::string path_;
    std::string folder_;
    std::string name_;
    std::string target_;
    std::string staged_;  // the temporary file, until installed
    bool resolved_ = false;
};

// The prefix of the temporaries of a file named name: ".NAME.tmp", then
// the writer's process number, "-" and a random number.
std::string AtomicTemporaryPrefix(const std::string& name);

}  // namespace zx
