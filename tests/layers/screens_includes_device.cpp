// Must not compile: the screens draw on the shell, never on a device.
#include "platform/SdlDevice.h"
