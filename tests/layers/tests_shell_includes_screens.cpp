// Must not compile: a test of the shell sees no screen.
#include "screens/Layout.h"
