// CAdminApp: the core library's notifications through the product's registered message, and
// help.
#include "app/AdminApp.h"

#include "app/frame/MainFrame.h"
#include "app/startup/HelpPages.h"
#include "kit/splash/MakerMessage.h"
#include "platform/core/DriverState.h"
#include "platform/core/Monitor.h"
#include "platform/core/Product.h"
#include "platform/core/WindowHelpers.h"
#include "platform/classlib/CommandIds.h"
#include "platform/util/PostCommand.h"

namespace {

enum CoreNotification : WPARAM {
    kNotifyExit = 1,
    kNotifyActivate = 3,
    kNotifyStateChanged = 6,
    kNotifyForeground = 74,
    kNotifyHelpPage = 100,
};

// What notification 100 points to.
struct HelpPageRequest {
    UINT32 helpId;           // in
    UINT32 reserved;
    const wchar_t* page;     // out
};
static_assert(offsetof(HelpPageRequest, page) == 8);

// A notification that ends the console or carries a pointer is obeyed only from the core
// library of this process: another process may post the message, with any value.
bool NeedsVoucher(WPARAM code)
{
    return code == kNotifyExit || code == kNotifyHelpPage;
}

} // namespace

BOOL CAdminApp::OnCoreNotify(WPARAM code, LPARAM value, LRESULT* result)
{
    if (result)
        *result = 0;
    if (NeedsVoucher(code) && !IsVouchedNotification(code, value))
        return FALSE;
    switch (code) {
    case kNotifyExit:
        startupIncomplete = 1;
        if (g_pMainFrame)
            PostCommand(g_pMainFrame->GetSafeHwnd(), ID_APP_EXIT);
        return FALSE;
    case kNotifyActivate:
        if (value != 3)
            return FALSE;
        if (result)
            *result = static_cast<LRESULT>(OnActivatePreviousInstance(
                3, m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, GetMakerMessageId(), code, value));
        return TRUE;
    case kNotifyStateChanged:
        protEnabled = IsEnabledProtection(nullptr);
        return FALSE;
    case kNotifyForeground:
        if (g_pMainFrame)
            ::SetForegroundWindow(g_pMainFrame->GetSafeHwnd());
        return FALSE;
    case kNotifyHelpPage:
        if (value) {
            auto* request = reinterpret_cast<HelpPageRequest*>(value);
            request->page = GetHelpPageName(request->helpId);
        }
        return FALSE;
    default:
        return FALSE;
    }
}

const wchar_t* CAdminApp::GetHelpPageName(UINT helpId) const
{
    return GetHelpPageForId(helpId);
}

void CAdminApp::WinHelp(DWORD_PTR dwData, UINT /*nCmd*/)
{
    if (inHelp)
        return;
    inHelp = 1;
    if (const wchar_t* page = GetHelpPageName(LOWORD(dwData)); page && page[0]) {
        HWND owner = g_pMainFrame ? ::GetLastActivePopup(g_pMainFrame->GetSafeHwnd()) : nullptr;
        CSHtmlHelp(owner, page, 0, 0);
    }
    inHelp = 0;
}
