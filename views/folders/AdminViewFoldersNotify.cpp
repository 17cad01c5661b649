// CAdminViewFolders: the tree control's notifications.
#include "views/folders/AdminViewFolders.h"

#include <cstdio>
#include <cwchar>
#include <iterator>
#include <optional>
#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/core/TextFormat.h"
#include "platform/util/WaitCursor.h"
#include "views/folders/DiskListing.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeInsert.h"

namespace {

constexpr wchar_t kShortNameFormat[] = L" [%s]";
constexpr COLORREF kShortNameColour = RGB(128, 128, 128);

}  // namespace

void CAdminViewFolders::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMTVDISPINFOW*>(header);
    TVITEMW& item = info->item;
    const FolderItemData* record = reinterpret_cast<const FolderItemData*>(item.lParam);
    *result = 0;
    if (record == nullptr)
        return;
    if (item.mask & TVIF_CHILDREN)
    {
        if (InGroupPolicyMode() || item.hItem == GetRootItem())
        {
            item.cChildren = 1;
        }
        else
        {
            wchar_t path[kTreePathSize];
            GetItemPath(item.hItem, path);
            item.cChildren = TreeFolderHasSubfolders(path) ? 1 : 0;
            // The control keeps the answer, so the disk is asked once per item and not at each
            // paint. A question for the flag alone is answered for good; when the images are
            // asked with it (to paint the item), they stay callbacks and the flag is set on the
            // item itself.
            if ((item.mask & ~TVIF_HANDLE) == TVIF_CHILDREN)
            {
                item.mask |= TVIF_DI_SETITEM;
            }
            else
            {
                TVITEMW known = {};
                known.mask = TVIF_HANDLE | TVIF_CHILDREN;
                known.hItem = item.hItem;
                known.cChildren = item.cChildren;
                GetTreeCtrl().SetItem(&known);
            }
        }
    }
    if ((item.mask & TVIF_TEXT) && item.pszText != nullptr && item.cchTextMax > 0)
    {
        const wchar_t* text = FolderItemLabel(record);
        std::wcsncpy(item.pszText, text, static_cast<size_t>(item.cchTextMax) - 1);
        item.pszText[item.cchTextMax - 1] = L'\0';
    }
    if (item.mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE))
    {
        int image = 0;
        int selected = 0;
        GetItemImage(record, &image, &selected);
        if (item.mask & TVIF_IMAGE)
            item.iImage = image;
        if (item.mask & TVIF_SELECTEDIMAGE)
            item.iSelectedImage = selected;
    }
}

void CAdminViewFolders::OnDeleteItem(NMHDR* header, LRESULT* result)
{
    auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
    treeMirror_.ItemDeleted(change->itemOld.hItem);
    delete reinterpret_cast<FolderItemData*>(change->itemOld.lParam);
    *result = 0;
}

void CAdminViewFolders::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    auto* change = reinterpret_cast<NMTREEVIEWW*>(header);
    *result = 0;
    if (InGroupPolicyMode() || !(change->action & TVE_EXPAND))
        return;
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM item = change->itemNew.hItem;
    if (tree.GetChildItem(item) != nullptr || IsLevelFilled(tree, item))
        return;
    // One wait cursor for the reading and the levels, unless one shows already.
    std::optional<CSWaitCursor> wait;
    if (CSWaitCursor::Depth() == 0)
        wait.emplace();
    ExpandTreeItemFromDisk(tree, item, nullptr);
    MarkLevelFilled(tree, item);
    // The new level shows the levels it inherits from the item at once.
    const FolderItemData* record = GetItemData(item);
    if (record == nullptr)
        return;
    const WORD user = g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0;
    ShowChildLevels(*this, item, user, LevelsPassedDown(ItemLevels{record->effAccess, record->effVisibility}));
}

void CAdminViewFolders::OnCustomDraw(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    NMCUSTOMDRAW& stage = draw->nmcd;
    const auto* record = reinterpret_cast<const FolderItemData*>(stage.lItemlParam);
    const bool hasAltName = record != nullptr && record->GetAltName()[0] != L'\0';
    *result = CDRF_DODEFAULT;
    switch (stage.dwDrawStage)
    {
    case CDDS_PREPAINT:
        if (InGroupPolicyMode() || GetAdminApp()->uiOptions.IsOn(kAppOptShortNames))
            *result = CDRF_NOTIFYITEMDRAW;
        break;
    case CDDS_ITEMPREPAINT:
        if (hasAltName)
        {
            customDrawRect_ = stage.rc;
            *result = CDRF_NOTIFYPOSTPAINT;
        }
        break;
    case CDDS_ITEMPOSTPAINT:
        if (hasAltName)
        {
            RECT label = {};
            if (GetTreeCtrl().GetItemRect(reinterpret_cast<HTREEITEM>(stage.dwItemSpec), &label, TRUE))
                customDrawRect_.left = label.right;
            const std::wstring text = qx::core::FormatText(kShortNameFormat, record->GetAltName());
            const COLORREF previous = ::SetTextColor(stage.hdc, kShortNameColour);
            ::DrawTextW(stage.hdc, text.c_str(), -1, &customDrawRect_,
                        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS);
            ::SetTextColor(stage.hdc, previous);
        }
        *result = 0;
        break;
    default:
        break;
    }
}
