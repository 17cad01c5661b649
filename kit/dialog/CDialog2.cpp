#include "kit/dialog/CDialog2.h"

#include <new>

#include "kit/dialog/MyCheckboxWndEx.h"
#include "kit/dialog/MyComboWndEx.h"
#include "kit/dialog/MyEditWndEx.h"
#include "kit/dialog/MyGroupboxWndEx.h"
#include "kit/dialog/MyTabWndEx.h"
#include "kit/dialog/WrappedControlKind.h"
#include "platform/classlib/MessageMap.h"
#include "platform/util/Lang.h"

IMPLEMENT_DYNAMIC(CDialog2, CDialog)

BEGIN_MESSAGE_MAP(CDialog2, CDialog)
END_MESSAGE_MAP()

CDialog2* CDialog2::s_currentDialog = nullptr;
HHOOK CDialog2::s_createHook = nullptr;

CDialog2::CDialog2() = default;

CDialog2::CDialog2(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
}

CDialog2::~CDialog2()
{
    while (!wrappers_.IsEmpty())
        delete static_cast<CSWnd*>(wrappers_.RemoveHead());
}

CSWnd* CDialog2::GetWrapper(int index) const
{
    POSITION pos = wrappers_.FindIndex(index);
    return pos ? static_cast<CSWnd*>(wrappers_.GetAt(pos)) : nullptr;
}

void CDialog2::PreSubclassWindow()
{
    CDialog::PreSubclassWindow();
    if (IsLangRTL(0))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
}

BOOL CDialog2::Create(UINT templateId, CWnd* parent)
{
    InstallCreateHook();
    BOOL created = CDialog::Create(templateId, parent);
    RemoveCreateHook();
    return created;
}

BOOL CDialog2::CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, void* dialogInit)
{
    InstallCreateHook();
    BOOL created = CDialog::CreateIndirect(dialogTemplate, parent, dialogInit);
    RemoveCreateHook();
    return created;
}

INT_PTR CDialog2::DoModal()
{
    InstallCreateHook();
    INT_PTR result = CDialog::DoModal();
    RemoveCreateHook();
    return result;
}

BOOL CDialog2::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CDialog2::InstallCreateHook()
{
    hookInstalled_ = s_createHook ? 0 : 1;
    previousDialog_ = s_currentDialog;
    s_currentDialog = this;
    if (!s_createHook)
        s_createHook = ::SetWindowsHookExW(WH_CBT, CreateHookProc, nullptr, ::GetCurrentThreadId());
}

void CDialog2::RemoveCreateHook()
{
    if (s_createHook && hookInstalled_)
    {
        ::UnhookWindowsHookEx(s_createHook);
        s_createHook = nullptr;
    }
    hookInstalled_ = 0;
    s_currentDialog = previousDialog_;
}

LRESULT CALLBACK CDialog2::CreateHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (s_currentDialog && code == HCBT_CREATEWND)
    {
        auto* creation = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
        if (creation && creation->lpcs && creation->lpcs->hwndParent &&
            creation->lpcs->hwndParent == s_currentDialog->m_hWnd)
            s_currentDialog->OnCreateChildControl(reinterpret_cast<HWND>(wParam), creation);
    }
    return ::CallNextHookEx(s_createHook, code, wParam, lParam);
}

void CDialog2::OnCreateChildControl(HWND window, CBT_CREATEWNDW* creation)
{
    CSWnd* wrapper = nullptr;
    switch (WrappedControlKindOf(creation->lpcs->lpszClass, static_cast<DWORD>(creation->lpcs->style)))
    {
    case WrappedControlKind::checkBox: wrapper = new (std::nothrow) MyCheckboxWndEx; break;
    case WrappedControlKind::groupBox: wrapper = new (std::nothrow) MyGroupboxWndEx; break;
    case WrappedControlKind::edit: wrapper = new (std::nothrow) MyEditWndEx; break;
    case WrappedControlKind::comboBox: wrapper = new (std::nothrow) MyComboWndEx; break;
    case WrappedControlKind::tab: wrapper = new (std::nothrow) MyTabWndEx; break;
    case WrappedControlKind::none: break;
    }
    if (!wrapper)
        return;
    wrapper->Subclass(window);
    wrappers_.AddTail(wrapper);
}

void CDialog2::OnHelpCommand()
{
    OnHelp();
}
