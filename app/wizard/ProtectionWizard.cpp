#include "app/wizard/ProtectionWizard.h"

#include <cwchar>
#include <memory>
#include <vector>

#include "app/doc/ViewParts.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/QSWPageCommon.h"
#include "platform/core/CSPropSheet.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/core/PathServices.h"
#include "platform/util/FileUtil.h"

void ResetWizardPageActivations();

namespace {

ProtectionWizardHost* g_hostOverride = nullptr;

constexpr int kPageBits[] = {kWizardPagePath,       kWizardPageKind,   kWizardPageUser,
                             kWizardPageVisibility, kWizardPageAccess, kWizardPageSummary,
                             kWizardPagePassword,   kWizardPageProperties};

} // namespace

ProtectionWizardHost* GetProtectionWizardHost()
{
    if (g_hostOverride)
        return g_hostOverride;
    FolderViewPart* folders = GetFolderViewPart();
    return folders ? folders->GetWizardHost() : nullptr;
}

void SetProtectionWizardHost(ProtectionWizardHost* host)
{
    g_hostOverride = host;
}

int RunProtectionWizard(HWND parent, int pageMask, HTREEITEM item, const wchar_t* path, int value)
{
    ProtectionWizardHost* host = GetProtectionWizardHost();
    if (!host)
        return 0;
    if (host->IsRenaming()) {
        host->EndRename();
        return 0;
    }
    // A path that does not fit is refused whole: a cut one would name another folder.
    if (path && std::wcslen(path) > kWizardMaxPath) {
        Msg(parent, MB_ICONINFORMATION, qx::core::kMsgPathTooLong);
        return 0;
    }
    host->ClearTemporaryFlags();

    WizardStartInput input;
    input.mask = pageMask;
    input.value = value;
    input.userCount = static_cast<int>(host->GetUserIds().size());
    wchar_t resolved[MAX_PATH] = {};
    if (path) {
        std::wcscpy(resolved, path);
        ResolveNetDrivePath(resolved);
        input.path = resolved;
    } else {
        if (!item)
            item = host->GetSelectedItem();
        if (item) {
            input.itemPath = host->GetItemPath(item);
            if (!input.itemPath.empty()) {
                input.record = host->GetItemData(item);
                input.isFolder = host->IsGpoMode() ? (input.record && !input.record->IsFile())
                                                   : IsFolderExists(input.itemPath.c_str());
            }
        }
    }
    input.item = item;

    ProtectionWizardState& state = WizardState();
    if (!NormaliseWizardStart(input, state, host)) {
        Msg(parent, MB_ICONINFORMATION, qx::core::kMsgPathTooLong);
        return 0;
    }
    ResetWizardPageActivations();

    int pageCount = 0;
    for (int bit : kPageBits)
        if (state.pageMask & bit)
            ++pageCount;
    CSPropSheet sheet(parent, ::GetModuleHandleW(nullptr), pageCount, L"Quorvex", 168, 128, 6);
    std::vector<std::unique_ptr<QSWPageCommon>> pages;
    for (int bit : kPageBits) {
        if (!(state.pageMask & bit))
            continue;
        auto page = std::make_unique<QSWPageCommon>(sheet.GetPageBuf(static_cast<int>(pages.size())),
                                                    ::GetModuleHandleW(nullptr), WizardPageFromBit(bit), bit);
        sheet.AddPage(page.get());
        pages.push_back(std::move(page));
    }
    const INT_PTR result = sheet.Run(0);
    // A sheet that could not be shown, or that ended before any page was shown (a script's
    // answer), is a cancel whatever mode the start gave: only a page ends it the other way.
    if (result < 0 || (result == 0 && !state.sheetInitialised))
        state.mode = kWizardModeUndecided;
    const int applied = ApplyWizardResult(state, result < 0 ? 0 : result, host);
    host->RefreshItemLists();
    host->PumpIdle();
    return applied;
}
