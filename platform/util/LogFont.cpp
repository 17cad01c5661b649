#include "platform/util/LogFont.h"

#include "platform/util/RegKey.h"

LOGFONTW* RegNewLogFont()
{
    return new LOGFONTW{};
}

void RegDelLogFont(LOGFONTW*& font)
{
    delete font;
    font = nullptr;
}

BOOL RegReadLogFont(const RegKey& key, const wchar_t* name, LOGFONTW* font)
{
    if (!font || key.GetBinSize(name) != sizeof(LOGFONTW))
        return FALSE;
    LOGFONTW read{};
    if (key.GetBin(name, &read, sizeof read) != sizeof read)
        return FALSE;
    read.lfFaceName[LF_FACESIZE - 1] = L'\0';   // a stored name need not be terminated
    *font = read;
    return TRUE;
}

BOOL RegWriteLogFont(RegKey& key, const wchar_t* name, const LOGFONTW* font)
{
    if (!font)
        return FALSE;
    return key.PutBin(name, font, sizeof(LOGFONTW), REG_BINARY);
}
