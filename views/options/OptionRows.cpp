#include "views/options/OptionRows.h"

#include "platform/core/Options.h"
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

namespace {

constexpr UINT kStrNoHotKey = 42221;   // "None"
constexpr UINT kStrKey = 42251;        // "Key"
constexpr UINT kStrReadMore = 50010;   // the safe-mode row's link
constexpr size_t kRowTextMax = 259;

}  // namespace

const OptionRowDef kOptionRows[15] = {
    {kProtOptUnlockButton, 42222},  {kProtOptShellMenu, 42223},      {kProtOptResumeOnLock, 42224},
    {kProtOptClearHistory, 42225},  {kProtOptSafeMode, 42226},       {kProtOptHotKey, 42232},
    {kProtOptHotKeyAllUsers, 42233}, {kProtOptTrayIcon, 42227},      {kProtOptNotifications, 42228},
    {kProtOptFlashIcon, 42229},     {kProtOptHideIconInEffect, 42230}, {kProtOptIconAllUsers, 42231},
    {kProtOptPurgeSessions, 42239}, {kProtOptEventLog, 42241},       {kProtOptTempPasswords, 42242},
};

DWORD OptionRowMask()
{
    DWORD mask = 0;
    for (const OptionRowDef& row : kOptionRows)
        mask |= row.bit;
    return mask;
}

std::wstring LabelWithoutAmpersand(UINT id)
{
    const wchar_t* text = GetLangString(id, L"");
    std::wstring label;
    for (const wchar_t* c = text; *c != L'\0'; ++c)
    {
        if (*c == L'&')
        {
            if (c[1] != L'&')
                continue;
            ++c;
        }
        label += *c;
    }
    return label;
}

std::wstring OptionRowText(DWORD bit, const OptionRowValues& values)
{
    UINT label = 0;
    for (const OptionRowDef& row : kOptionRows)
        if (row.bit == bit)
            label = row.label;
    const std::wstring shown = LabelWithoutAmpersand(label);
    std::wstring text;
    switch (bit)
    {
    case kProtOptHotKey:
        text = qx::core::FormatText(L"%s <a>%s</a>", shown.c_str(),
                                    values.hotKeyName.empty() ? GetLangString(kStrNoHotKey, L"None")
                                                              : values.hotKeyName.c_str());
        break;
    case kProtOptPurgeSessions:
        text = qx::core::FormatText(L"%s <a>%d</a>", shown.c_str(), values.purgeHours);
        break;
    case kProtOptTempPasswords:
        text = qx::core::FormatText(L"%s (<a>%s</a>)", shown.c_str(), GetLangString(kStrKey, L""));
        break;
    case kProtOptSafeMode:
        text = qx::core::FormatText(L"%s <a>%s...</a>", shown.c_str(), GetLangString(kStrReadMore, L""));
        break;
    default:
        text = shown;
        break;
    }
    if (text.size() > kRowTextMax)
        text.resize(kRowTextMax);
    return text;
}
