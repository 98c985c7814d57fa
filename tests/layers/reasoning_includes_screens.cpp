// Must not compile: the reasoning about levels draws nothing; the screens stand on it, not it on them.
#include "screens/GameScreen.h"
