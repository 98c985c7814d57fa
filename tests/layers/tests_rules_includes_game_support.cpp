// Must not compile: a test of the rules plays no game.
#include "TestSupport.h"
