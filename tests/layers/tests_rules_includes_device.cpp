// Must not compile: a test of the rules runs on no device, not even the
// scripted one.
#include "platform/ScriptedDevice.h"
