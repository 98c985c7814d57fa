// Must not compile: a test of the rules drives no shell.
#include "shell/Shell.h"
