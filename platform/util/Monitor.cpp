#include "platform/util/Monitor.h"

#include "platform/util/RegKey.h"

BOOL TarnwickMon_UpdateOptions(int unlockButtonOff)
{
    RegKey key(kMonitorOptionsKey, RegKey::modeWrite);
    if (!key.IsReady())
        return FALSE;
    return key.PutDWORD(kMonitorNoUnlockValue, unlockButtonOff ? 1 : 0);
}
