#include "app/legacy/LegacyApply.h"

#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/UserListEntry.h"
#include "app/legacy/LegacyArchive.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/CommandIds.h"

namespace {

std::wstring SystemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return length && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

void PlaceUsers(CMainFrame* frame, const LegacyArchive& archive)
{
    frame->ResetUserList();
    if (archive.hasDefaultRights)
        if (UserListEntry* entry = frame->FindUser(0))
            entry->rights = archive.defaultRights;
    CComboBox* combo = frame->GetUserCombo();
    if (!combo)
        return;
    for (const LegacyUser& user : archive.users) {
        auto* entry = new UserListEntry(user.id, user.name.c_str());
        entry->rights = user.rights;
        const int row = combo->AddString(user.name.c_str());
        combo->SetItemDataPtr(row, entry);
    }
}

void PlaceTrustedPrograms(CMainFrame* frame, const LegacyArchive& archive)
{
    if (archive.trustedMode == kLegacyTrustedDefaults)
        return;
    frame->trustedNotListed = 0;
    frame->trustedPrograms.RemoveAll();
    if (archive.trustedMode == kLegacyTrustedEmpty)
        return;
    frame->trustedNotListed = archive.trustedNotListed;
    const std::wstring system = SystemFolder();
    for (const std::wstring& entry : archive.trustedPrograms) {
        const std::wstring path = ExpandLegacyTrustedProgram(entry, system);
        if (!path.empty())
            frame->trustedPrograms.AddTail(CString(path.c_str()));
    }
}

} // namespace

void ApplyLegacyArchive(LegacyArchive& archive)
{
    CMainFrame* frame = g_pMainFrame;
    if (frame) {
        frame->RedrawWindow();
        PlaceUsers(frame, archive);
    }
    FolderViewPart* folders = GetFolderViewPart();
    // The tree is rebuilt empty as outside Group Policy mode; that puts back the default trusted
    // programs, which the archive's own list then replaces.
    if (folders)
        folders->ResetFolderTree(FALSE);
    if (frame) {
        frame->trustedNotListed = 0;
        PlaceTrustedPrograms(frame, archive);
    }
    if (folders)
        folders->PlaceLegacyTree(archive);
    if (FilterViewPart* filters = GetFilterViewPart()) {
        if (archive.header.version < kLegacyVersionExtended)
            filters->ResetToPredefined();
        else
            filters->ReplaceWithLegacyFilters(archive.filters);
    }
    if (folders)
        folders->UpgradeLegacyLocks();
    if (TrustedViewPart* trusted = GetTrustedViewPart())
        trusted->ShowLists();
    if (frame)
        frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
}
