#include "app/levels/LevelRules.h"

#include <algorithm>

#include "app/records/AttrItemData.h"
#include "platform/core/Advisor.h"
#include "platform/core/Messages.h"

namespace {


constexpr int kMsgRootCannotBeProtected = 42301;
constexpr int kMsgDriveCannotBeHidden = 42300;
constexpr int kAdviceSubitemsMayBeHidden = 42184;
constexpr int kAdviceAncestorIsHidden = 42185;
constexpr int kAdvisorQuestion = 5;
constexpr int kAdvisorOffersCheckBox = 1;

BYTE OwnLevel(WORD user, const AttrItemData& item, int kind)
{
    BYTE access = 0;
    BYTE visibility = 0;
    item.GetLevels(user, &access, &visibility);
    return kind == kLevelVisibility ? visibility : access;
}

BYTE MaxLevel(const AttrItemData& item, int kind)
{
    BYTE access = 0;
    BYTE visibility = 0;
    item.GetMaxLevels(&access, &visibility);
    return kind == kLevelVisibility ? visibility : access;
}

}  // namespace

BYTE ClampLevel(WORD user, const AttrItemData& item, int kind, BYTE level, int toggle)
{
    if (kind == kLevelVisibility && level == kVisibilityEmpty && item.IsFile())
        level = kVisibilityHidden;
    level = std::min(level, MaxLevel(item, kind));
    if (toggle && level == OwnLevel(user, item, kind))
        level = 0;
    return level;
}

BOOL GetLevelCommand(UINT id, LevelCommand* command)
{
    if (id < kFirstLevelCommand || id > kLastLevelCommand || (id - kFirstLevelCommand) % 2 != 0)
        return FALSE;
    const UINT step = (id - kFirstLevelCommand) / 2;  // 0-13
    LevelCommand found;
    if (step < 8)
    {
        found.kind = step < 4 ? kLevelVisibility : kLevelAccess;
        found.level = static_cast<BYTE>(step % 4);
    }
    else
    {
        found.kind = step < 11 ? kLevelVisibility : kLevelAccess;
        found.level = static_cast<BYTE>((step - 8) % 3 + 1);
        found.toggle = 1;
    }
    if (command != nullptr)
        *command = found;
    return TRUE;
}

UINT LevelMenuCommand(int kind, BYTE level)
{
    const UINT first = kind == kLevelVisibility ? 34001 : 34009;
    return first + 2u * std::min<UINT>(level, 3);
}

LevelCommandState GetLevelCommandState(WORD user, const AttrItemData& item, int kind, BYTE level)
{
    LevelCommandState state;
    state.checked = OwnLevel(user, item, kind) == level;
    state.enabled = level <= MaxLevel(item, kind);
    return state;
}

BOOL SensitiveAnswers::WasAllowed(int row) const
{
    return std::find(allowed_.begin(), allowed_.end(), row) != allowed_.end();
}

void SensitiveAnswers::Allow(int row)
{
    if (!WasAllowed(row))
        allowed_.push_back(row);
}

BOOL CanChangeLevelWith(LevelTreeChecks* checks, HWND owner, HTREEITEM item, WORD user, AttrItemData& record,
                        int kind, BYTE level, int toggle, PendingClear* pending)
{
    PendingClear found;
    SensitiveAnswers answers;
    if (item != nullptr && checks != nullptr && checks->IsRootItem(item))
    {
        MsgById(owner, MB_ICONINFORMATION, kMsgRootCannotBeProtected);
        return FALSE;
    }
    // The level after clamping and toggling decides: a toggle that clears a restriction is no
    // restriction, and needs neither the tree's permission nor its questions.
    const BYTE clamped = ClampLevel(user, record, kind, level, toggle);
    const bool onTree = item != nullptr && checks != nullptr;
    if (onTree && (clamped == 2 || clamped == 3) && record.IsTreeItem()
        && !checks->CanRestrictItem(item, &found, &answers))
        return FALSE;
    if (onTree && clamped != 0 && !checks->CheckSensitiveFolders(item, clamped, kind, &answers))
        return FALSE;
    if (onTree && kind == kLevelVisibility)
    {
        if (clamped == kVisibilityHidden)
        {
            if (record.GetDriveType() > 0)
            {
                MsgById(owner, MB_ICONINFORMATION, kMsgDriveCannotBeHidden);
                return FALSE;
            }
            if (!checks->HasNoVisibleSubitems(item)
                && DlgAdvisor::Show(kAdviceSubitemsMayBeHidden, kAdvisorQuestion, kAdvisorOffersCheckBox, nullptr,
                                    checks->PathOfItem(item).c_str()) == 0)
                return FALSE;
        }
        else if (clamped != 0 && !checks->HasNoHiddenAncestor(item)
                 && DlgAdvisor::Show(kAdviceAncestorIsHidden, kAdvisorQuestion, kAdvisorOffersCheckBox, nullptr,
                                     checks->PathOfItem(item).c_str()) == 0)
            return FALSE;
    }
    if (pending != nullptr)
        *pending = found;
    return TRUE;
}

BOOL ChangeLevelWith(LevelTreeChecks* checks, HWND owner, HTREEITEM item, WORD user, AttrItemData& record,
                     int kind, BYTE level, int toggle, WORD refreshUser)
{
    BYTE access = 0;
    BYTE visibility = 0;
    record.GetLevels(user, &access, &visibility);
    PendingClear pending;
    if (!CanChangeLevelWith(checks, owner, item, user, record, kind, level, toggle, &pending))
        return FALSE;
    const BYTE clamped = ClampLevel(user, record, kind, level, toggle);
    if (pending.Any() && checks != nullptr)
        checks->ClearPending(item, pending);
    if (kind == kLevelVisibility)
        record.SetLevels(user, access, clamped);
    else
        record.SetLevels(user, clamped, visibility);
    if (checks != nullptr)
        checks->RefreshAfterChange(item, refreshUser);
    return TRUE;
}
