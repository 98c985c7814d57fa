#include "platform/KeepFiles.h"

namespace zx {

// The file is on the disk once renamed; the writer has flushed it.
std::string KeepWrittenFiles() { return {}; }

}  // namespace zx
