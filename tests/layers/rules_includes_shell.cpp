// Must not compile: the rules neither wait nor poll; the shell is not theirs.
#include "shell/Shell.h"
