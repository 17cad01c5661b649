// CCmdUI: one user-interface item (a menu item, a toolbar button, a status pane, a dialog-bar
// control) being asked through command routing whether it is enabled, checked and what it reads.
// The bars derive their own forms; this one knows menus and plain windows (m_pOther).
#pragma once
#include <windows.h>

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;             // position in the menu, the bar or the pane list
    CMenu* m_pMenu = nullptr;      // the menu being updated, or null
    CMenu* m_pSubMenu = nullptr;   // the popup behind the item, when it is one
    CWnd* m_pOther = nullptr;      // the window being updated (not a menu), or null
    UINT m_nIndexMax = 0;          // number of items being updated
    BOOL m_bEnableChanged = FALSE; // Enable was called during the update
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCWSTR lpszText);

    // Called by an update handler that wants the next target in the route to decide as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Routes the update through pTarget. With bDisableIfNoHndler, an item that no update
    // handler enabled or disabled is enabled when pTarget has a command handler for it and
    // disabled when it has none.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// Records what the update handlers decide without touching any item: used to refuse a menu or
// accelerator command whose handler disables it.
class CTestCmdUI : public CCmdUI
{
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCWSTR) override {}
};
