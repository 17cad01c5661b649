#include "app/doc/ViewParts.h"

namespace {

FolderViewPart* g_folderPart = nullptr;
FilterViewPart* g_filterPart = nullptr;
TrustedViewPart* g_trustedPart = nullptr;
OptionsViewPart* g_optionsPart = nullptr;

} // namespace

void SetFolderViewPart(FolderViewPart* part) { g_folderPart = part; }
void SetFilterViewPart(FilterViewPart* part) { g_filterPart = part; }
void SetTrustedViewPart(TrustedViewPart* part) { g_trustedPart = part; }
void SetOptionsViewPart(OptionsViewPart* part) { g_optionsPart = part; }
FolderViewPart* GetFolderViewPart() { return g_folderPart; }
FilterViewPart* GetFilterViewPart() { return g_filterPart; }
TrustedViewPart* GetTrustedViewPart() { return g_trustedPart; }
OptionsViewPart* GetOptionsViewPart() { return g_optionsPart; }
