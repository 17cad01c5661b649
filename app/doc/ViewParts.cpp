#include "app/doc/ViewParts.h"

#include "app/frame/PaneViews.h"

namespace {

FolderViewPart* g_folderPart = nullptr;
FilterViewPart* g_filterPart = nullptr;
TrustedViewPart* g_trustedPart = nullptr;
TrustedViewPart* g_trustedListsPart = nullptr;
OptionsViewPart* g_optionsPart = nullptr;
ItemListPart* g_listParts[2] = {};

} // namespace

void SetFolderViewPart(FolderViewPart* part) { g_folderPart = part; }
void SetFilterViewPart(FilterViewPart* part) { g_filterPart = part; }
void SetTrustedViewPart(TrustedViewPart* part) { g_trustedPart = part; }
void SetTrustedListsPart(TrustedViewPart* part) { g_trustedListsPart = part; }
void SetOptionsViewPart(OptionsViewPart* part) { g_optionsPart = part; }
FolderViewPart* GetFolderViewPart() { return g_folderPart; }
FilterViewPart* GetFilterViewPart() { return g_filterPart; }
TrustedViewPart* GetTrustedViewPart() { return g_trustedPart ? g_trustedPart : g_trustedListsPart; }
OptionsViewPart* GetOptionsViewPart() { return g_optionsPart; }

void SetItemListPart(int pane, ItemListPart* part)
{
    if (pane == kPaneLocked || pane == kPaneRestricted)
        g_listParts[pane] = part;
}

ItemListPart* GetItemListPart(int pane)
{
    return pane == kPaneLocked || pane == kPaneRestricted ? g_listParts[pane] : nullptr;
}
