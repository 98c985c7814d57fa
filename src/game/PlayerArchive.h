// The players' files as one tar archive: what the page gives out, and
// what it takes in place of the players it holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ustar.h"

namespace zx {

// Far above the players' files of a full list (a few hundred KiB), and
// small enough for the page to hold at once.
inline constexpr std::size_t kMaxPlayerArchiveBytes = std::size_t{16} << 20;

// The player files of a folder, in the archive's order: the list, its
// scratch copy, then the saves by number. Other files are left out.
std::vector<std::string> PlayerFileNames(const std::vector<std::string>& names);

// Takes the players of an archive: only spin.dat, spin2.dat and the save
// files of the players the list names, each at most 1 MiB and read with
// the game's own readers in checkFolder (made, and removed again).
// False, with error naming the member and the problem, when anything is
// wrong or missing; taken is then empty.
bool TakePlayerArchive(std::string_view archive, const std::string& checkFolder, std::vector<ArchivedFile>& taken,
                       std::string& error);

}  // namespace zx
