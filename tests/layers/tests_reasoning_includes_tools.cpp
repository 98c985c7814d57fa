// Must not compile: a test of the reasoning reads its files by the rules'
// and its own readers, not by the level tool's.
#include "tools/DiskFiles.h"
