#pragma once
#include <windows.h>

// The maker's registered window message "TavelorMessage": the core library's notifications to
// the console's windows and the splash window's notes to its owner travel by it. The first call
// registers it; every call gives the same id.
UINT GetMakerMessageId();
