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
// ("./name" counts as "name"; the folder "./" itself and the extended
// headers of the pax format are passed over), and for a name that comes
// twice.
bool ReadUstar(std::string_view archive, std::vector<ArchivedFile>& files, std::string& error);

}  // namespace zx
