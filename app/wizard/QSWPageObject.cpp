// QSWPageCommon: the object page, where the folder or file to protect is chosen.
#include "app/wizard/QSWPageCommon.h"

#include <cwchar>
#include <string>

#include "app/doc/ViewParts.h"
#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/WizardIds.h"
#include "kit/helpers/DlgItems.h"
#include "platform/core/Browse.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"
#include "platform/core/PathServices.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"
#include "platform/util/WaitCursor.h"

void QSWPageCommon::InitObjectPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    state.item = nullptr;
    state.isFolder = 1;
    pathCombo_.Attach(dialog, IDC_QSW_PATH);
    pathCombo_.SetHistoryKey(L"QSW_SelectFolder", 0x20000000);
    // A path reads left to right in every language; a mirrored box would show it reversed.
    KeepDlgItemLeftToRight(dialog, IDC_QSW_PATH);
    ::SetDlgItemTextW(dialog, IDC_QSW_PATH_LABEL, GetLangString(42128));
    ::SetDlgItemTextW(dialog, IDC_QSW_OBJECT_NOTE, GetLangString(42129));
    ::SetDlgItemTextW(dialog, IDC_QSW_BROWSE_FOLDER, GetLangString(50029));
    ::SetDlgItemTextW(dialog, IDC_QSW_BROWSE_FILE, GetLangString(50030));
}

void QSWPageCommon::ActivateObjectPage()
{
    HWND dialog = GetHwnd();
    ProtectionWizardState& state = WizardState();
    if (state.path[0]) {
        pathCombo_.SetText(state.path);
    } else if (state.mode != kWizardModeUndecided) {
        if (FolderViewPart* folders = GetFolderViewPart()) {
            const std::wstring selected = folders->GetSelectedPath();
            if (!selected.empty() && selected.size() <= kWizardMaxPath)
                pathCombo_.SetText(selected.c_str());
        }
    }
    if (state.mode == kWizardModeLock) {
        SetTitle(GetLangString(42127));
        ::SetDlgItemTextW(dialog, IDC_QSW_PATH_LABEL, GetLangString(42130));
        ::ShowWindow(::GetDlgItem(dialog, IDC_QSW_BROWSE_FILE), SW_HIDE);
    }
}

BOOL QSWPageCommon::LeaveObjectPage()
{
    CSWaitCursor wait;
    HWND owner = Owner();
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    if (!host)
        return FALSE;
    const BOOL gpo = host->IsGpoMode();

    std::wstring typed = pathCombo_.GetText();
    if (typed.empty()) {
        Msg(owner, MB_ICONINFORMATION, 42175);
        return FALSE;
    }
    if (typed.size() > kWizardMaxPath) {
        Msg(owner, MB_ICONINFORMATION, qx::core::kMsgPathTooLong);
        return FALSE;
    }
    wchar_t path[MAX_PATH] = {};
    std::wcscpy(path, typed.c_str());
    if (!gpo)
        ResolveNetDrivePath(path);

    HTREEITEM item = host->FindItem(path, !gpo);
    int isFile = 0;
    int isFolder = 0;
    if (!gpo) {
        isFile = IsFileExists(path);
        isFolder = IsFolderExists(path);
    } else if (FolderItemData* found = item ? host->GetItemData(item) : nullptr) {
        isFile = found->IsFile();
        isFolder = !isFile;
    }

    bool needItem = false;
    if (state.mode == kWizardModeLock) {
        if (isFile) {
            MsgFmt(owner, MB_ICONINFORMATION, 42172, path);
            return FALSE;
        }
        if (!isFolder && !item) {
            int asFolder = 1;
            if (!DoAddPath(owner, path, 1, 1, &asFolder))
                return FALSE;
        }
        isFolder = 1;
        needItem = !item;
    } else if (isFile || isFolder) {
        needItem = !item;
    } else {
        isFolder = LocateFileExt(path) == nullptr;
        if (!item) {
            if (!DoAddPath(owner, path, 1, IsDrivePath(path), &isFolder))
                return FALSE;
            needItem = true;
        }
    }

    size_t length = std::wcslen(path);
    if (length > 0 && IsSep(path[length - 1]))
        path[length - 1] = 0;

    if (needItem) {
        item = host->InsertItem(path, isFolder);
        if (item)
            host->MarkModified();
    }
    if (!item) {
        item = host->FindItem(path, FALSE);
        if (!item && !isFolder) {
            host->AddFiles(path);
            item = host->FindItem(path, TRUE);
        }
    }
    if (!item) {
        MsgFmt(owner, MB_ICONINFORMATION, 42174, path);
        return FALSE;
    }

    FolderItemData* record = host->GetItemData(item);
    if (state.mode == kWizardModeRestrict && !host->CanRestrict(item, record))
        return FALSE;
    if (state.mode == kWizardModeLock) {
        if (record && record->HasPasswords()) {
            Msg(owner, MB_ICONINFORMATION, 42173);
            return FALSE;
        }
        if (!host->CanSetPasswords(item, record))
            return FALSE;
    }
    state.item = item;
    state.record = record;
    state.isFolder = record ? !record->IsFile() : isFolder;
    std::wcscpy(state.path, path);
    if (state.mode == kWizardModeLock && record)
        PreparePasswordState(state, host);
    host->SelectItem(item);
    pathCombo_.Commit();
    return TRUE;
}

void QSWPageCommon::Browse(BOOL forFolder)
{
    wchar_t path[MAX_PATH] = {};
    std::wstring typed = pathCombo_.GetText();
    if (typed.size() <= kWizardMaxPath)
        std::wcscpy(path, typed.c_str());
    BOOL chosen = FALSE;
    if (forFolder) {
        chosen = BrowseForFolder(Owner(), path, nullptr, 1);
    } else {
        wchar_t folder[MAX_PATH] = {};
        if (IsFileExists(path)) {
            std::wcscpy(folder, path);
            if (wchar_t* name = const_cast<wchar_t*>(FindFileName(folder)))
                *name = 0;
        }
        chosen = BrowseForFile(Owner(), 0, path, folder[0] ? folder : nullptr);
    }
    if (chosen && path[0]) {
        pathCombo_.SetText(path);
        SimulateNext();
    }
}
