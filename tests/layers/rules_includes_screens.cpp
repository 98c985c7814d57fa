// Must not compile: the rules draw nothing.
#include "screens/GameScreen.h"
