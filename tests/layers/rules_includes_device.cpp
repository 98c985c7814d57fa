// Must not compile: the rules know no device.
#include "platform/SdlDevice.h"
