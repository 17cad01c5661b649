#include "kit/splash/MakerMessage.h"

UINT GetMakerMessageId()
{
    static const UINT id = ::RegisterWindowMessageW(L"TavelorMessage");
    return id;
}
