// CAdminViewFolders: the item menu of the selected tree item, shown on a right click or the menu
// key; the chosen command is posted to the main window and routed as any other.
#include "views/folders/AdminViewFolders.h"

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/IconMenu.h"
#include "platform/core/Options.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "views/folders/FolderTreeCommandRules.h"
#include "views/folders/FolderTreeInsert.h"

namespace {

constexpr int kCaptionSize = 128;

}  // namespace

ItemMenuFacts CAdminViewFolders::GetItemMenuFacts(HTREEITEM item)
{
    ItemMenuFacts facts;
    FolderItemData* record = GetItemData(item);
    if (record == nullptr)
        return facts;
    const DWORD drive = record->GetDriveType();
    facts.isRoot = item == GetRootItem();
    facts.isFile = record->IsFile();
    facts.isNetwork = drive == DRIVE_REMOTE;
    facts.isDrive = drive != 0 && !facts.isNetwork;
    facts.treePaneShown = g_pMainFrame == nullptr || g_pMainFrame->currentView == kPaneFolders;
    facts.canRename = CanRenameItem(item);
    facts.canPasswords = CanSetPasswords(item, record, TRUE);
    facts.canRestrict = CanRestrict(item, record, TRUE);
    facts.hasOwnSettings = !record->IsUnrestricted();
    facts.hasPasswordList = record->HasPasswords();
    const CAdminApp* app = GetAdminApp();
    facts.temporaryPasswords = app != nullptr && app->protOptions.IsOn(kProtOptTempPasswords);
    facts.gpoMode = InGroupPolicyMode();
    return facts;
}

BOOL CAdminViewFolders::BuildItemMenu(HTREEITEM item, IconMenu* menu)
{
    FolderItemData* record = GetItemData(item);
    if (record == nullptr || !menu->CreatePopup())
        return FALSE;
    for (const ItemMenuEntry& entry : PlanItemMenu(GetItemMenuFacts(item)))
    {
        switch (entry.kind)
        {
        case ItemMenuEntry::Command:
            menu->AppendItem(entry.command, GetLangString(entry.textId, L""), 0, entry.flags);
            break;
        case ItemMenuEntry::Separator:
            menu->AppendSeparator();
            break;
        case ItemMenuEntry::LevelPopups:
            if (g_pMainFrame == nullptr)
                break;
            for (const int kind : {kLevelAccess, kLevelVisibility})
            {
                IconMenu popup;
                if (!g_pMainFrame->BuildLevelMenu(record, &popup, kind))
                    continue;
                wchar_t caption[kCaptionSize];
                g_pMainFrame->GetLevelMenuCaption(kind, caption, kCaptionSize);
                menu->AppendPopup(popup, caption);
            }
            break;
        }
    }
    return TRUE;
}

UINT CAdminViewFolders::TrackItemMenu(HWND owner, POINT point)
{
    const HTREEITEM selected = GetSelectedItem();
    if (selected == nullptr)
        return 0;
    IconMenu menu;
    if (!BuildItemMenu(selected, &menu))
        return 0;
    return menu.TrackEx(owner, point, TPM_RETURNCMD | TPM_NONOTIFY);
}

void CAdminViewFolders::OnRightClick(NMHDR* /*header*/, LRESULT* result)
{
    CTreeCtrl& tree = GetTreeCtrl();
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    POINT client = cursor;
    ::ScreenToClient(m_hWnd, &client);
    UINT flags = 0;
    const HTREEITEM hit = tree.HitTest(CPoint(client.x, client.y), &flags);
    if (g_pMainFrame != nullptr)
        g_pMainFrame->lastHitFlags = static_cast<int>(flags);
    if (hit != nullptr)
        tree.SelectItem(hit);
    PostMsg(m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(cursor.x, cursor.y));
    // Handled: left to itself the control would also send WM_CONTEXTMENU, and the menu would
    // come up a second time after the first one closes.
    *result = 1;
}

void CAdminViewFolders::OnContextMenu(CWnd* /*window*/, CPoint point)
{
    if (CAdminApp* app = GetAdminApp())
        app->PumpIdle();
    SetFocus();
    POINT at = {point.x, point.y};
    UINT chosen = 0;
    if (::WindowFromPoint(at) == m_hWnd)
    {
        chosen = TrackItemMenu(m_hWnd, at);
    }
    else if (const HTREEITEM selected = GetSelectedItem())
    {
        // The menu key: below the left end of the selected item's label.
        RECT label = {};
        GetTreeCtrl().GetItemRect(selected, &label, TRUE);
        at = {label.left, label.bottom + 1};
        ::ClientToScreen(m_hWnd, &at);
        chosen = TrackItemMenu(m_hWnd, at);
    }
    if (chosen != 0)
    {
        CWnd* main = AfxGetMainWnd();
        PostCommand(main != nullptr ? main->GetSafeHwnd() : m_hWnd, chosen);
    }
    if (g_pMainFrame != nullptr)
        g_pMainFrame->lastHitFlags = 0;
}
