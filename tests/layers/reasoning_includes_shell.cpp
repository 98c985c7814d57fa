// Must not compile: the reasoning neither waits nor polls; it sees the rules alone.
#include "shell/Shell.h"
