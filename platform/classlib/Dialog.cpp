#include "platform/classlib/Dialog.h"

#include <string>

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/WinApp.h"
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"

namespace {

constexpr WORD RT_DLGINIT_ID = 240;

// The resource compiler writes the list-box and combo-box messages of an initialisation list in
// their old 16-bit numbers.
constexpr WORD LEGACY_LB_ADDSTRING = 0x0401;
constexpr WORD LEGACY_CB_ADDSTRING = 0x0403;

// A template resource of the resource module, locked for as long as the module is loaded.
LPCDLGTEMPLATE FindTemplate(LPCWSTR name, HINSTANCE& hInstance)
{
    hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceW(hInstance, name, RT_DIALOG);
    if (!hResource)
        return nullptr;
    HGLOBAL hTemplate = ::LoadResource(hInstance, hResource);
    return hTemplate ? static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate)) : nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_COMMANDHELP, &CDialog::OnCommandHelp)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent)
{
}

CDialog::CDialog(LPCWSTR templateName, CWnd* parent) : m_pParentWnd(parent)
{
    if (IS_INTRESOURCE(templateName)) {
        m_lpszTemplateName = templateName;
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    } else if (templateName) {
        m_templateNameStore = templateName;
        m_lpszTemplateName = m_templateNameStore.c_str();
    }
}

CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

// ---- creation

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    return dialog ? dialog->OnInitDialog() : TRUE;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, HINSTANCE hInstance)
{
    if (!dialogTemplate)
        return FALSE;
    if (!hInstance)
        hInstance = AfxGetResourceHandle();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(hInstance, dialogTemplate, SafeHwnd(parent), AfxDlgProc, 0);
    if (!AfxUnhookWindowCreate() && hWnd) {
        // The window exists but was never bound: it cannot be driven through this object.
        ::DestroyWindow(hWnd);
        return FALSE;
    }
    return hWnd != nullptr && m_hWnd == hWnd;
}

BOOL CDialog::Create(LPCWSTR templateName, CWnd* parent)
{
    if (IS_INTRESOURCE(templateName)) {
        m_lpszTemplateName = templateName;
        if (!m_nIDHelp)
            m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    } else {
        m_templateNameStore = templateName ? templateName : L"";
        m_lpszTemplateName = m_templateNameStore.c_str();
    }
    HINSTANCE hInstance = nullptr;
    LPCDLGTEMPLATE dialogTemplate = FindTemplate(m_lpszTemplateName, hInstance);
    if (!dialogTemplate)
        return FALSE;
    m_pParentWnd = parent;
    return CreateDlgIndirect(dialogTemplate, parent ? parent : AfxGetMainWnd(), hInstance);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    return Create(MAKEINTRESOURCEW(templateId), parent);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, void* dialogInit)
{
    m_lpDialogInit = dialogInit;
    m_pParentWnd = parent;
    return CreateDlgIndirect(dialogTemplate, parent ? parent : AfxGetMainWnd(), nullptr);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* parent)
{
    auto* dialogTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(hDialogTemplate));
    BOOL created = CreateIndirect(dialogTemplate, parent, nullptr);
    ::GlobalUnlock(hDialogTemplate);
    return created;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, void* dialogInit)
{
    m_lpDialogTemplate = dialogTemplate;
    m_lpDialogInit = dialogInit;
    m_pParentWnd = parent;
    return dialogTemplate != nullptr;
}

// ---- modal run

std::wstring CDialog::PromptId() const
{
    if (m_lpszTemplateName && !IS_INTRESOURCE(m_lpszTemplateName))
        return m_lpszTemplateName;
    return std::to_wstring(m_nIDHelp);
}

HWND AfxFindModalOwner(const CWnd* pParentWnd)
{
    HWND hOwner = CWnd::SafeHwnd(pParentWnd);
    if (!hOwner)
        hOwner = CWnd::SafeHwnd(AfxGetMainWnd());
    while (hOwner && (::GetWindowLongW(hOwner, GWL_STYLE) & WS_CHILD))
        hOwner = ::GetParent(hOwner);
    // Without a parent of its own the dialog goes over whatever popup of the main window is up
    // (a dialog opened from a dialog).
    if (!pParentWnd && hOwner)
        hOwner = ::GetLastActivePopup(hOwner);
    return hOwner;
}

HWND CDialog::FindModalOwner() const
{
    return AfxFindModalOwner(m_pParentWnd);
}

INT_PTR CDialog::DoModal()
{
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = PromptId();
    if (auto answer = qx::prompt::Ask(question))
        return answer->result;

    HINSTANCE hInstance = nullptr;
    LPCDLGTEMPLATE dialogTemplate = m_lpDialogTemplate;
    if (m_hDialogTemplate)
        dialogTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(m_hDialogTemplate));
    else if (!dialogTemplate && m_lpszTemplateName)
        dialogTemplate = FindTemplate(m_lpszTemplateName, hInstance);
    if (!dialogTemplate)
        return -1;

    HWND hOwner = FindModalOwner();
    bool ownerDisabled = false;
    if (hOwner && hOwner != ::GetDesktopWindow() && ::IsWindowEnabled(hOwner)) {
        ::EnableWindow(hOwner, FALSE);
        ownerDisabled = true;
    }

    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    try {
        qx::prompt::CentredOnOwner centred;
        if (CreateDlgIndirect(dialogTemplate, CWnd::FromHandle(hOwner), hInstance)) {
            // OnInitDialog may already have ended the dialog.
            if (m_nFlags & WF_CONTINUEMODAL) {
                DWORD flags = MLF_SHOWONIDLE;
                if (GetStyle() & DS_NOIDLEMSG)
                    flags |= MLF_NOIDLEMSG;
                RunModalLoop(flags);
            }
            if (m_hWnd)
                ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                               SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    } catch (CException* e) {
        e->Delete();
        m_nModalResult = -1;
    }
    m_nFlags &= ~WF_CONTINUEMODAL;

    // The owner comes back before the dialog goes, so the activation returns to it.
    if (ownerDisabled)
        ::EnableWindow(hOwner, TRUE);
    if (hOwner && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hOwner);
    if (m_hWnd)
        DestroyWindow();
    if (m_hDialogTemplate)
        ::GlobalUnlock(m_hDialogTemplate);
    return m_nModalResult;
}

void CDialog::EndDialog(int result)
{
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(result);
    if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

// ---- data exchange

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
        return TRUE;
    } catch (CException* e) {
        // A refused value has been reported already; anything else is reported here.
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
        return FALSE;
    }
}

BOOL CDialog::OnInitDialog()
{
    if (m_lpDialogInit)
        ExecuteDlgInit(m_lpDialogInit, 0);
    else if (m_lpszTemplateName)
        ExecuteDlgInit(m_lpszTemplateName);
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::ExecuteDlgInit(LPCWSTR templateName)
{
    return AfxExecuteDlgInit(m_hWnd, templateName);
}

BOOL CDialog::ExecuteDlgInit(const void* resource, DWORD size)
{
    return AfxExecuteDlgInit(m_hWnd, resource, size);
}

BOOL AfxExecuteDlgInit(HWND hDialog, LPCWSTR templateName)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hResource = ::FindResourceW(hInstance, templateName, MAKEINTRESOURCEW(RT_DLGINIT_ID));
    if (!hResource)
        return TRUE;   // no list: nothing to do
    HGLOBAL hData = ::LoadResource(hInstance, hResource);
    const void* data = hData ? ::LockResource(hData) : nullptr;
    return data ? AfxExecuteDlgInit(hDialog, data, ::SizeofResource(hInstance, hResource)) : FALSE;
}

BOOL AfxExecuteDlgInit(HWND hDialog, const void* resource, DWORD size)
{
    // size 0: a list in memory whose end is only its zero id.
    const BYTE* p = static_cast<const BYTE*>(resource);
    const BYTE* end = size ? p + size : nullptr;
    auto fits = [&](size_t bytes) { return !end || static_cast<size_t>(end - p) >= bytes; };
    for (;;) {
        if (!fits(sizeof(WORD)))
            return FALSE;
        WORD id = 0;
        std::memcpy(&id, p, sizeof id);
        if (id == 0)
            return TRUE;
        if (!fits(2 * sizeof(WORD) + sizeof(DWORD)))
            return FALSE;
        WORD message = 0;
        DWORD length = 0;
        std::memcpy(&message, p + 2, sizeof message);
        std::memcpy(&length, p + 4, sizeof length);
        p += 8;
        if (!fits(length))
            return FALSE;
        if (message == LEGACY_LB_ADDSTRING)
            message = LB_ADDSTRING;
        else if (message == LEGACY_CB_ADDSTRING)
            message = CB_ADDSTRING;
        if ((message == LB_ADDSTRING || message == CB_ADDSTRING) && length > 0) {
            // The text is narrow, in the program's code page, and may lack its terminator.
            const char* text = reinterpret_cast<const char*>(p);
            int narrowLength = static_cast<int>(strnlen(text, length));
            std::wstring wide(static_cast<size_t>(::MultiByteToWideChar(CP_ACP, 0, text, narrowLength, nullptr, 0)), L'\0');
            ::MultiByteToWideChar(CP_ACP, 0, text, narrowLength, wide.data(), static_cast<int>(wide.size()));
            ::SendDlgItemMessageW(hDialog, id, message, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        p += length;
    }
}

// ---- focus and keyboard

void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (HWND hControl = SafeHwnd(control))
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hControl), 1);
}

void CDialog::SetDefID(UINT id) { ::SendMessageW(m_hWnd, DM_SETDEFID, id, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Keyboard and mouse input gets the dialog manager's navigation (Tab, arrows, Enter, Esc,
    // mnemonics); everything else is dispatched as usual.
    if (!AfxIsInputMessage(pMsg) || !m_hWnd)
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam)
{
    DWORD_PTR context = static_cast<DWORD_PTR>(lParam);
    if (context == 0 && m_nIDHelp != 0)
        context = HID_BASE_RESOURCE + m_nIDHelp;
    if (context == 0)
        return FALSE;
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(context);
    return TRUE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           AfxRouteCommandToOwner(this, nID, nCode, pExtra, pHandlerInfo);
}

BOOL AfxRouteCommandToOwner(CWnd* window, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Only commands (menu-style ids) travel on, never control notifications or system ids.
    if ((nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI) || !(nID & 0x8000) || nID >= 0xF000)
        return FALSE;
    CWnd* owner = window->GetParent();
    if (owner && owner != window && owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
