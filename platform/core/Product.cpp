#include "platform/core/Product.h"

#include "platform/core/CoreControls.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Folders.h"
#include "platform/core/Messages.h"
#include "platform/core/ProductKeys.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"

#include <shellapi.h>

#include <cwchar>

namespace {

constexpr wchar_t kRestartValue[] = L"Restart";
constexpr wchar_t kSetupUserValue[] = L"SetupUser";
constexpr wchar_t kUpdatesValue[] = L"CheckUpdates";
constexpr wchar_t kFrequencyValue[] = L"CheckUpdatesFrequency";
constexpr wchar_t kDialogProperty[] = L"Tavelor.Quorvex.Dialog";

DWORD ReadMachine(const wchar_t* name, DWORD byDefault) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeRead);
    return key.IsReady() ? key.GetDWORD(name, byDefault) : byDefault;
}

BOOL WriteMachine(const wchar_t* name, DWORD value) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(name, value);
}

bool BringForward(HWND window) {
    if (!window)
        return false;
    if (::IsIconic(window))
        ::ShowWindow(window, SW_RESTORE);
    ::SetForegroundWindow(::GetLastActivePopup(window));
    return true;
}

bool IsOtherProcess(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process != ::GetCurrentProcessId();
}

struct DialogSearch {
    UINT id;
    HWND found;
};

BOOL CALLBACK FindMarkedDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<DialogSearch*>(data);
    if (reinterpret_cast<UINT_PTR>(::GetPropW(window, kDialogProperty)) == search->id &&
        IsOtherProcess(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

AppInstance::AppInstance(HINSTANCE instance, const wchar_t* productName)
    : instance_(instance), name_(productName ? productName : L"") {}

BOOL ProductInfo::IsLangEN() const {
    return GetCurrentLangResID(1, L"Software\\Tavelor\\QXD", L"QXT") == kLangResEnglish;
}

ProductInfo* GetMyProductInfo() {
    static ProductInfo info;
    return &info;
}

BOOL MySetCurrentProcessExplicitAppUserModelID(const wchar_t* id) {
    using Setter = HRESULT(WINAPI*)(PCWSTR);
    HMODULE shell = ::GetModuleHandleW(L"shell32.dll");
    auto setter = shell ? reinterpret_cast<Setter>(
                              reinterpret_cast<void*>(::GetProcAddress(shell, "SetCurrentProcessExplicitAppUserModelID")))
                        : nullptr;
    return setter && id && SUCCEEDED(setter(id));
}

BOOL MyChangeWindowMessageFilter(UINT message, DWORD action) {
    return ::ChangeWindowMessageFilter(message, action);
}

BOOL ShouldAskToRestartAsAdmin() {
    return TRUE;
}

BOOL GetSatellitePath(const wchar_t* fileName, wchar_t* out) {
    return GetLocalPath(fileName, out, MAX_PATH);
}

BOOL RunSatelliteFileElevated(HWND owner, const wchar_t* fileName, const wchar_t* arguments) {
    wchar_t path[MAX_PATH] = {};
    if (!fileName || !GetSatellitePath(fileName, path))
        return FALSE;
    SHELLEXECUTEINFOW info = {sizeof info};
    info.fMask = SEE_MASK_NOASYNC;
    info.hwnd = owner;
    info.lpVerb = L"runas";
    info.lpFile = path;
    info.lpParameters = arguments && *arguments ? arguments : nullptr;
    info.lpDirectory = GetHomeDir();
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExW(&info);
}

void sar(int set) {
    WriteMachine(kRestartValue, set ? 1 : 0);
}

BOOL iar() {
    if (!ReadMachine(kRestartValue, 0))
        return FALSE;
    WriteMachine(kRestartValue, 0);
    return TRUE;
}

BOOL ActivatePrevWnd(const wchar_t* className) {
    if (!className)
        return FALSE;
    for (HWND window = ::FindWindowExW(nullptr, nullptr, className, nullptr); window;
         window = ::FindWindowExW(nullptr, window, className, nullptr)) {
        if (IsOtherProcess(window))
            return BringForward(window);
    }
    return FALSE;
}

BOOL ActivatePrevDlg(UINT dialogId) {
    DialogSearch search{dialogId, nullptr};
    ::EnumWindows(FindMarkedDialog, reinterpret_cast<LPARAM>(&search));
    return BringForward(search.found);
}

void MarkProductDialog(HWND dialog, UINT dialogId) {
    if (dialog)
        ::SetPropW(dialog, kDialogProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(dialogId)));
}

int OnActivatePreviousInstance(int code, HWND mainWindow, UINT, WPARAM, LPARAM) {
    return code == 3 && BringForward(mainWindow) ? 1 : 0;
}

BOOL IsSetupUser(wchar_t* lastUser) {
    if (!lastUser)
        return FALSE;
    lastUser[0] = L'\0';
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeRead);
    if (!key.IsReady() || !key.GetString(kSetupUserValue, lastUser, MAX_PATH) || !lastUser[0])
        return FALSE;
    wchar_t current[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!::GetUserNameW(current, &size))
        return FALSE;
    return _wcsicmp(current, lastUser) != 0;
}

void SetSetupUser(const wchar_t* userName) {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeWrite);
    if (key.IsReady() && userName)
        key.PutString(kSetupUserValue, userName);
}

BOOL IsGroupPolicyPresent() {
    RegKey key(HKEY_LOCAL_MACHINE, L"Software\\Policies\\Tavelor\\Quorvex", RegKey::modeRead);
    return key.IsReady();
}

int CheckForUpdates(void*, void*) {
    return 0;
}

void ResetCheck4Updates() {}

BOOL GetCheck4UpdatesSettings(int* enabled, int* frequency) {
    RegKey key(HKEY_CURRENT_USER, qx::core::kUserKey, RegKey::modeRead);
    if (enabled)
        *enabled = key.IsReady() ? static_cast<int>(key.GetDWORD(kUpdatesValue, 1)) : 1;
    if (frequency)
        *frequency = key.IsReady() ? static_cast<int>(key.GetDWORD(kFrequencyValue, 2)) : 2;
    return TRUE;
}

BOOL SetCheck4UpdatesSettings(int enabled, int frequency) {
    RegKey key(HKEY_CURRENT_USER, qx::core::kUserKey, RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(kUpdatesValue, enabled ? 1 : 0) &&
           key.PutDWORD(kFrequencyValue, static_cast<DWORD>(frequency));
}

void PopulateFreqList(HWND combo) {
    if (!combo)
        return;
    const LRESULT selected = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
    ::SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (int number : {qx::core::kMsgFrequencyDaily, qx::core::kMsgFrequencyWeekly,
                       qx::core::kMsgFrequencyMonthly, qx::core::kMsgFrequencyNever})
        ::SendMessageW(combo, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(qx::core::CoreMessageText(number)));
    ::SendMessageW(combo, CB_SETCURSEL, selected == CB_ERR ? 0 : static_cast<WPARAM>(selected), 0);
}

void PopulateFreqList(CSComboList& combo) {
    PopulateFreqList(combo.GetHwnd());
}

BOOL ShoudOfferRateApp() {
    return FALSE;
}

BOOL ShouldDisplayWinStorePrompt(const wchar_t*, const wchar_t*, int, int) {
    return FALSE;
}

BOOL DisplayWinStorePrompt(HWND, const wchar_t*, UINT, const wchar_t*, const wchar_t*) {
    return FALSE;
}

BOOL ShowDlgEnableProtection(HWND owner, int current, int* chosen) {
    const UINT style = MB_YESNOCANCEL | MB_ICONQUESTION | (current ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
    const int answer = Msg(owner, style, qx::core::kMsgKeepProtectionOn);
    if (answer != IDYES && answer != IDNO)
        return FALSE;
    if (chosen)
        *chosen = answer == IDYES ? 1 : 0;
    return TRUE;
}
