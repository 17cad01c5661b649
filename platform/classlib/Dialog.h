// CDialog: a dialog box from a dialog template, modal (DoModal, with the class library's own
// modal loop so PreTranslateMessage and idle work run while it is up) or modeless (Create,
// CreateIndirect). Data moves between members and controls through DoDataExchange.
//
// Every modal dialog asks the prompt layer first (platform/prompt/Prompt.h, kind Dialog, id the
// template id): a test responder answers it without any window; otherwise the real one is shown.
#pragma once
#include <windows.h>

#include <string>

#include "platform/classlib/DataExchange.h"
#include "platform/classlib/Wnd.h"

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCWSTR templateName, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless creation. The template's parent is the given window, else the main window.
    virtual BOOL Create(LPCWSTR templateName, CWnd* parent = nullptr);
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr, void* dialogInit = nullptr);
    virtual BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* parent = nullptr);

    // Modal: the owner is disabled while the dialog runs and enabled again afterwards. Returns the
    // value given to EndDialog, or -1 when the dialog could not be created.
    BOOL InitModalIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent = nullptr, void* dialogInit = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // Data exchange: FALSE when a value was refused (the user has been told).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Focus and default button.
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT rect) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Commands the dialog does not handle go on to its owner, then to the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Runs a dialog initialisation list (the resource compiler's RT_DLGINIT form: control id,
    // message, byte count and bytes, repeated until a zero id): strings added to combo and list
    // boxes. FALSE when the list is malformed.
    BOOL ExecuteDlgInit(LPCWSTR templateName);
    BOOL ExecuteDlgInit(const void* resource, DWORD size);

    LPCWSTR m_lpszTemplateName = nullptr;   // an id made with MAKEINTRESOURCE, or a name
    UINT m_nIDHelp = 0;
    LPCDLGTEMPLATE m_lpDialogTemplate = nullptr;
    HGLOBAL m_hDialogTemplate = nullptr;
    void* m_lpDialogInit = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    // Creates the window from a template in memory, bound to this object from its first message.
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE dialogTemplate, CWnd* parent, HINSTANCE hInstance);
    // The owner a modal dialog is given: the parent, else the main window (its last active popup),
    // never a child window.
    HWND FindModalOwner() const;
    // The question asked of the prompt layer before a modal dialog is shown.
    virtual std::wstring PromptId() const;

    // A help request that reaches the dialog without a context of its own gets the dialog's:
    // the resource help id of its template (HID_BASE_RESOURCE + m_nIDHelp), for the application.
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    std::wstring m_templateNameStore;   // keeps a named template's name alive
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// The way of a command that a dialog-like window does not handle itself: to its owner, then to
// the application. Control notifications and system commands go nowhere.
BOOL AfxRouteCommandToOwner(CWnd* window, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

// The owner a modal dialog or property sheet is given: its parent, else the main window (its last
// active popup), never a child window.
HWND AfxFindModalOwner(const CWnd* pParentWnd);

// Keyboard and mouse input: the messages that dialog navigation (IsDialogMessage) looks at.
inline bool AfxIsInputMessage(const MSG* pMsg)
{
    return (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
           (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
}

// Runs a dialog initialisation list on the dialog window's controls: from the resource of that
// name (TRUE when there is none), or from memory (size 0: up to the list's zero id).
BOOL AfxExecuteDlgInit(HWND hDialog, LPCWSTR templateName);
BOOL AfxExecuteDlgInit(HWND hDialog, const void* resource, DWORD size);

// The dialog procedure of class-library dialogs: WM_INITDIALOG reaches OnInitDialog; every other
// message has already been handled through the window's message map.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
