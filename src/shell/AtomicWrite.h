// The one way the game replaces a file: whole or not at all. It sits with
// the devices because the picture files below the shell need it too; the
// layers above take it from here.
#pragma once

#include "platform/AtomicFile.h"
