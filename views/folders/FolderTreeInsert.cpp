#include "views/folders/FolderTreeInsert.h"

#include "app/AdminApp.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/TreeCtrl.h"

HTREEITEM InsertRecordItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* label,
                           int children, FolderItemData* record, UINT state)
{
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = insertAfter;
    TVITEMW& item = insert.item;
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
    item.stateMask = TVIS_STATEIMAGEMASK | (state & TVIS_BOLD);
    item.state = state & item.stateMask;
    item.pszText = label != nullptr ? const_cast<wchar_t*>(label) : LPSTR_TEXTCALLBACKW;
    item.iImage = I_IMAGECALLBACK;
    item.iSelectedImage = I_IMAGECALLBACK;
    item.cChildren = children;
    item.lParam = reinterpret_cast<LPARAM>(record);
    const HTREEITEM inserted = tree.InsertItem(&insert);
    if (inserted == nullptr)
        delete record;
    return inserted;
}

const wchar_t* FolderItemLabel(const FolderItemData* record)
{
    if (record == nullptr)
        return L"";
    return record->GetName()[0] != L'\0' ? record->GetName() : L" Quorvex ";
}

void MarkLevelFilled(CTreeCtrl& tree, HTREEITEM item)
{
    tree.SetItemState(item, TVIS_EXPANDEDONCE, TVIS_EXPANDEDONCE);
}

BOOL IsLevelFilled(CTreeCtrl& tree, HTREEITEM item)
{
    return (tree.GetItemState(item, TVIS_EXPANDEDONCE) & TVIS_EXPANDEDONCE) != 0;
}

void ForgetLevelFilled(CTreeCtrl& tree, HTREEITEM item)
{
    tree.SetItemState(item, 0, TVIS_EXPANDEDONCE);
}

BOOL InGroupPolicyMode()
{
    CAdminApp* app = GetAdminApp();
    return app != nullptr && app->gpoMode != 0;
}
