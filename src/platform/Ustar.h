// Tar archives in the POSIX ustar format, as GNU and BSD tar read and
// write them: a player's files in one download that a desktop unpacks
// with `tar -xf`. Only plain files in one folder; anything else is
// refused, as is any sign of damage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

struct ArchivedFile {
    std::string name;  // a plain file name, at most 100 bytes
    std::string bytes;
    std::int64_t modified = 0;  // seconds since 1970
};

// The archive of the files, in their order: mode 0644, owner 0.
std::string WriteUstar(const std::vector<ArchivedFile>& files);

// Reads every file of an archive. False, with `error` saying what is
// wrong, for a damaged archive (a bad checksum, a cut-off end, a size
// beyond it), for an entry that is not a plain file in the top folder
// ("./name" counts as "name"; the folder "./" itself is passed over), and
// for a name that comes twice. Plain files are of type '0' or, in older
// archives, NUL. The extended headers of the pax format ('x', 'g') are
// read as the system's tar reads them: their path and size override the
// header's, and a link target or a sparse map is refused.
bool ReadUstar(std::string_view archive, std::vector<ArchivedFile>& files, std::string& error);

}  // namespace zx
