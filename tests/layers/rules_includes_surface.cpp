// Must not compile: the rules draw nothing.
#include "shell/Surface.h"
