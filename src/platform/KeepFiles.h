// Files that must outlast the program. On a disk a renamed file is kept
// by itself; in the browser the folder lives in memory and is stored in
// the page's storage only when asked.
#pragma once

#include <string>

namespace zx {

// Called after every completed write of a file. Empty when the files are
// kept, else what went wrong (storage full, taken away).
std::string KeepWrittenFiles();

}  // namespace zx
