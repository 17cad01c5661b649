#include "views/filters/FilterLevels.h"

#include "app/frame/MainFrame.h"
#include "app/records/AttrItemData.h"

namespace {

constexpr int kKindAccess = 0;
constexpr int kCaptionChars = 300;

}  // namespace

BOOL ChangeFilterAccess(AttrItemData* item, WORD user, BYTE level, BOOL toggle)
{
    if (item == nullptr || g_pMainFrame == nullptr)
        return FALSE;
    return g_pMainFrame->ChangeLevel(nullptr, user, item, kKindAccess, level, toggle);
}

void UpdateFilterAccessCommand(CCmdUI* pCmdUI, AttrItemData& item, BYTE level)
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->UpdateLevelCommand(pCmdUI, &item, kKindAccess, level);
}

BOOL BuildFilterAccessMenu(AttrItemData& item, IconMenu* menu)
{
    return g_pMainFrame != nullptr && g_pMainFrame->BuildLevelMenu(&item, menu, kKindAccess);
}

std::wstring GetAccessMenuCaption()
{
    wchar_t caption[kCaptionChars] = {};
    if (g_pMainFrame != nullptr)
        g_pMainFrame->GetLevelMenuCaption(kKindAccess, caption, kCaptionChars);
    return caption;
}
