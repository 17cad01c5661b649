#include "platform/core/Advisor.h"

#include "platform/core/CheckedMessage.h"
#include "platform/core/Messages.h"
#include "platform/util/RegKey.h"

#include <string>

namespace {

std::wstring g_settingsSubKey = L"Quorvex";
std::wstring g_component = L"QXA";
HWND g_mainWindow = nullptr;

std::wstring AdvisorKey() {
    return L"Software\\Tavelor\\" + g_settingsSubKey + L"\\" + g_component + L"\\Advisor";
}

} // namespace

void DlgAdvisor::Setup(const wchar_t* settingsSubKey, const wchar_t* component, HINSTANCE, HWND mainWindow, UINT,
                       UINT, UINT, UINT, UINT) {
    if (settingsSubKey && *settingsSubKey)
        g_settingsSubKey = settingsSubKey;
    if (component && *component)
        g_component = component;
    g_mainWindow = mainWindow;
}

int DlgAdvisor::Show(int hintId, int style, int flag, const wchar_t* name, const wchar_t* about) {
    const std::wstring valueName = std::to_wstring(hintId);
    {
        RegKey key(HKEY_CURRENT_USER, AdvisorKey().c_str(), RegKey::modeRead);
        if (key.IsReady() && key.GetDWORD(valueName.c_str(), 0))
            return 1;
    }
    const bool question = style == 5;
    const bool aboutPath = about != nullptr && about[0] != L'\0';
    // The path is an argument of its own, so a "%" in it is never read as a field.
    const std::wstring format = (aboutPath ? L"%s\n\n" : L"") + qx::core::MessageText(hintId);
    const UINT mbStyle = question ? MB_YESNO | MB_ICONQUESTION : MB_OK | MB_ICONINFORMATION;
    HWND owner = g_mainWindow && ::IsWindow(g_mainWindow) ? ::GetLastActivePopup(g_mainWindow) : nullptr;
    int checked = 0;
    const wchar_t* shownName = name ? name : L"";
    const int button = aboutPath ? qx::core::ShowCheckedMessage(owner, mbStyle, format, valueName,
                                                                flag ? &checked : nullptr, nullptr, about, shownName)
                                 : qx::core::ShowCheckedMessage(owner, mbStyle, format, valueName,
                                                                flag ? &checked : nullptr, nullptr, shownName);
    const int result = question ? (button == IDYES ? 1 : 0) : 1;
    // A question is silenced only with the answer that lets the work go on.
    if (checked && result) {
        RegKey key(HKEY_CURRENT_USER, AdvisorKey().c_str(), RegKey::modeWrite);
        if (key.IsReady())
            key.PutDWORD(valueName.c_str(), 1);
    }
    return result;
}

void DlgAdvisor::Reset() {
    RegKey key(HKEY_CURRENT_USER, (L"Software\\Tavelor\\" + g_settingsSubKey + L"\\" + g_component).c_str(),
               RegKey::modeWrite);
    if (key.IsReady())
        key.DelSubKey(L"Advisor");
}
