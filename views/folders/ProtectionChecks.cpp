#include "views/folders/ProtectionChecks.h"

#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "views/folders/EffectiveLevels.h"

namespace {


// Visits the descendants of item depth first; stops and gives TRUE when found says so.
template <class Found> BOOL AnyDescendant(const FolderTreeWalk& walk, HTREEITEM item, Found found)
{
    for (HTREEITEM child = walk.FirstChild(item); child != nullptr; child = walk.NextSibling(child))
    {
        if (AnyDescendant(walk, child, found))
            return TRUE;
        if (found(child))
            return TRUE;
    }
    return FALSE;
}

}  // namespace

HTREEITEM FindPasswordAncestor(const FolderTreeWalk& walk, HTREEITEM item)
{
    for (HTREEITEM at = item; at != nullptr; at = walk.Parent(at))
    {
        const FolderItemData* record = walk.Record(at);
        if (record != nullptr && record->HasPasswords())
            return at;
    }
    return nullptr;
}

BOOL HoldsReplaceableSettings(const FolderTreeWalk& walk, HTREEITEM item)
{
    const FolderItemData* record = walk.Record(item);
    if (record == nullptr)
        return FALSE;
    return record->HasPasswords()
        || (!record->IsUnrestricted() && (record->effAccess != 1 || record->effVisibility != 1));
}

BOOL HasSetDescendants(const FolderTreeWalk& walk, HTREEITEM item)
{
    return AnyDescendant(walk, item, [&](HTREEITEM at) { return HoldsReplaceableSettings(walk, at); });
}

BOOL HasNoVisibleSubitems(const FolderTreeWalk& walk, HTREEITEM item)
{
    return !AnyDescendant(walk, item, [&](HTREEITEM at) {
        const FolderItemData* record = walk.Record(at);
        return record != nullptr && !record->IsUnrestricted() && record->effVisibility < kVisibilityHidden;
    });
}

BOOL HasNoHiddenAncestor(const FolderTreeWalk& walk, HTREEITEM item)
{
    for (HTREEITEM at = walk.Parent(item); at != nullptr; at = walk.Parent(at))
    {
        const FolderItemData* record = walk.Record(at);
        if (record != nullptr && record->effVisibility == kVisibilityHidden)
            return FALSE;
    }
    return TRUE;
}

BOOL HasSettingsBeyondStandard(const AttrItemData& record)
{
    return !record.IsUnrestricted() && (!record.HasStandardLevels() || record.DiffersFromStandard());
}
