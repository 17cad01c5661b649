#include "platform/core/CSPropPage.h"

#include "platform/classlib/Exceptions.h"

CSPropPage::CSPropPage(PROPSHEETPAGEW* pageBuffer, HINSTANCE instance, UINT dialogId, DWORD flags)
    : dialogId_(dialogId) {
    if (!pageBuffer)
        return;
    *pageBuffer = {};
    pageBuffer->dwSize = sizeof *pageBuffer;
    pageBuffer->dwFlags = PSP_DEFAULT | flags;
    pageBuffer->hInstance = instance ? instance : ::GetModuleHandleW(nullptr);
    pageBuffer->pszTemplate = MAKEINTRESOURCEW(dialogId);
    pageBuffer->pfnDlgProc = PageProc;
    pageBuffer->lParam = reinterpret_cast<LPARAM>(this);
}

void CSPropPage::SetWizButtons(DWORD flags) {
    if (HWND sheet = GetSheet())
        ::SendMessageW(sheet, PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(flags));
}

void CSPropPage::SimulateNext() {
    if (HWND sheet = GetSheet())
        ::PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_NEXT, 0);
}

void CSPropPage::SimulateBack() {
    if (HWND sheet = GetSheet())
        ::PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_BACK, 0);
}

void CSPropPage::SimulateCancel() {
    if (HWND sheet = GetSheet())
        ::PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

BOOL CSPropPage::OnCommand(WPARAM, LPARAM) {
    return FALSE;
}

int CSPropPage::OnSetActive() {
    return 0;
}

BOOL CSPropPage::OnQueryCancel() {
    return TRUE;
}

LRESULT CSPropPage::OnWizBack() {
    return 0;
}

LRESULT CSPropPage::OnWizNext() {
    return 0;
}

BOOL CSPropPage::OnWizFinish() {
    return TRUE;
}

BOOL CSPropPage::OnHelp(NMHDR*) {
    return FALSE;
}

INT_PTR CSPropPage::OnNotify(NMHDR* header) {
    // The sheet reads a page's answer from DWLP_MSGRESULT.
    LRESULT answer = 0;
    switch (header->code) {
    case PSN_SETACTIVE:
        ++shown_;
        answer = OnSetActive();
        break;
    case PSN_QUERYCANCEL:
        answer = OnQueryCancel() ? FALSE : TRUE;
        break;
    case PSN_WIZBACK:
        answer = OnWizBack();
        break;
    case PSN_WIZNEXT:
        answer = OnWizNext();
        break;
    case PSN_WIZFINISH:
        answer = OnWizFinish() ? FALSE : TRUE;
        break;
    case PSN_HELP:
        OnHelp(header);
        break;
    default:
        return FALSE;
    }
    ::SetWindowLongPtrW(GetHwnd(), DWLP_MSGRESULT, answer);
    return TRUE;
}

INT_PTR CALLBACK CSPropPage::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* page = reinterpret_cast<CSPropPage*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam);
        ::SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(page));
        page->Attach(window);
    }
    auto* self = reinterpret_cast<CSPropPage*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (!self)
        return FALSE;
    try {
        if (message == WM_NOTIFY) {
            INT_PTR result = 0;
            if (self->OnDlgMessage(message, wParam, lParam, &result))
                return result;
            return self->OnNotify(reinterpret_cast<NMHDR*>(lParam));
        }
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // No exception may unwind into the property sheet: it is reported here.
        AfxReportCurrentException();
        return FALSE;
    }
}
