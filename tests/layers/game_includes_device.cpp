// Must not compile: the flow runs on the shell, whichever device is under it.
#include "platform/ScriptedDevice.h"
