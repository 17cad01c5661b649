// CAdminDoc: the document overrides, saving and closing.
#include "app/doc/AdminDoc.h"

#include "app/legacy/LegacyApply.h"
#include "app/legacy/LegacyArchive.h"
#include "platform/classlib/WaitCursor.h"

#include "app/AdminApp.h"
#include "app/doc/FileReplace.h"
#include "app/doc/ProtectionFileNames.h"
#include "app/doc/RestoreOffer.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "kit/helpers/SystemErrorText.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/File.h"
#include "platform/core/Messages.h"
#include "platform/util/CoreFile.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PostCommand.h"
#include "platform/util/WaitCursor.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CAdminDoc, CDocument)

namespace {

constexpr int kMsgCannotWriteConfig = 40184;   // %s: the file

bool IsSameFilePath(const std::wstring& a, const std::wstring& b)
{
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                  TRUE) == CSTR_EQUAL;
}

std::wstring WithoutTrailingBackslash(std::wstring folder)
{
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

} // namespace

void CAdminDoc::ReportSaveFailure(const wchar_t* path, DWORD error)
{
    const std::wstring format = qx::core::MessageText(kMsgCannotWriteConfig) + L"\n\n%s";
    MsgFmt(MainFrameWindow(), MB_ICONSTOP, format.c_str(), path, SystemErrorText(error).c_str());
}

CAdminDoc* g_pDocument = nullptr;

CAdminDoc::CAdminDoc()
{
    g_pDocument = this;
}

CAdminDoc::~CAdminDoc()
{
    if (g_pDocument == this)
        g_pDocument = nullptr;
}

void CAdminDoc::Serialize(CArchive& ar)
{
    // Only legacy archives are read this way; the console never writes them. The archive is
    // read whole first, so a damaged one changes nothing; its exception goes to the open.
    if (!ar.IsLoading())
        return;
    CWaitCursor wait;
    LegacyArchive archive;
    ReadLegacyArchive(ar, archive);
    ApplyLegacyArchive(archive);
    legacyPlaced_ = true;
}

BOOL CAdminDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    ResetConfiguration();
    return TRUE;
}

void CAdminDoc::ResetConfiguration()
{
    CMainFrame* frame = g_pMainFrame;
    if (frame) {
        if (!frame->GetPane(kPaneFilters))
            frame->CreateOtherViews();
        frame->ResetUserAndTrustedLists();
    }
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->ResetFolderTree(frame ? frame->IsGpoMode() : FALSE);
    if (FilterViewPart* filters = GetFilterViewPart())
        filters->ResetToPredefined();
    if (frame)
        frame->trustedNotListed = 0;
    if (TrustedViewPart* trusted = GetTrustedViewPart())
        trusted->ShowLists();
    CAdminApp* app = GetAdminApp();
    app->protOptions.Reset();
    if (OptionsViewPart* options = GetOptionsViewPart())
        options->LoadOptions();
}

BOOL CAdminDoc::OnOpenDocument(LPCWSTR lpszPathName)
{
    CSWaitCursor wait;
    if (g_pMainFrame && !g_pMainFrame->GetPane(kPaneFilters))
        g_pMainFrame->CreateOtherViews();
    CAdminApp* app = GetAdminApp();
    app->SetCurrentPath(lpszPathName);

    const ProtectionFileSet files{lpszPathName, app->GetPrevFilePath(lpszPathName), app->GetLegacyArchivePath()};
    // A restore starts from a new configuration: nothing of a file that failed half-way through
    // stays mixed into what the "-prev" copy or the archive brings.
    bool firstRead = true;
    auto startRead = [this, &firstRead] {
        if (!firstRead)
            ResetConfiguration();
        firstRead = false;
    };
    ProtectionFileReaders readers;
    readers.readFile = [this, &startRead](const wchar_t* path) {
        startRead();
        return ReadFile(path) != FALSE;
    };
    legacyPlaced_ = false;
    readers.readLegacy = [this, &startRead](const wchar_t* path) {
        startRead();
        return CDocument::OnOpenDocument(path) != FALSE;
    };
    const OpenOutcome outcome = OpenWithRestoreOffer(MainFrameWindow(), files, readers);
    if (!IsLoaded(outcome))
        return FALSE;
    // The protection file is still the one that could not be read: what the archive brought is
    // a change like any other, applied with the next save, or the same question comes back at
    // every start.
    if (legacyPlaced_)
        SetModifiedFlag(TRUE);
    if (app->GetMarkModifiedAfterLoad()) {
        SetModifiedFlag(TRUE);
        app->SetMarkModifiedAfterLoad(FALSE);
    }
    return TRUE;
}

BOOL CAdminDoc::OnSaveDocument(LPCWSTR lpszPathName)
{
    CAdminApp* app = GetAdminApp();
    app->SetCurrentPath(lpszPathName);
    // A path too long for a "-prev" name of its own would have the save replace the file by
    // itself, and delete it.
    const std::wstring prevPath = app->GetPrevFilePath(lpszPathName);
    if (IsSameFilePath(prevPath, lpszPathName)) {
        ReportSaveFailure(lpszPathName, ERROR_FILENAME_EXCED_RANGE);
        return FALSE;
    }
    // A save cut short leaves its temporaries behind. Only in the product's own folder are they
    // removed: a folder chosen for an export may hold files of the same names that are not ours.
    const std::wstring folder = WithoutTrailingBackslash(FolderOfPath(lpszPathName));
    if (!folder.empty() && IsSameFilePath(folder, WithoutTrailingBackslash(app->GetDefaultFolder())))
        RemoveStaleTemporaries(folder);
    // The new file is written in full before the old one is moved to its "-prev" name, so a
    // write that fails leaves the protection file as it was.
    const bool written = ReplaceFileKeepingPrev(lpszPathName, prevPath,
                                                [this](const wchar_t* path) { return WriteTreeFile(path) != FALSE; });
    if (!written) {
        // The changes stay pending (the title keeps its mark); the user learns what went wrong.
        ReportSaveFailure(lpszPathName, ::GetLastError());
        return FALSE;
    }
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && !savingToCompile)
        PostCommand(main->GetSafeHwnd(), ID_COMPILE, nullptr, 1);
    SetModifiedFlag(FALSE);
    // The title and the bars say at once that nothing is pending: the next idle pass comes only
    // after the compile posted above, which may take long.
    if (CWinApp* app = AfxGetApp())
        app->OnIdle(0);
    return TRUE;
}

std::wstring CAdminDoc::PathOrDefault()
{
    if (m_strPathName.IsEmpty())
        return GetAdminApp()->GetDefaultFilePath();
    return m_strPathName.GetString();
}

BOOL CAdminDoc::SaveModified()
{
    if (skipNextSave) {
        skipNextSave = 0;
        return TRUE;
    }
    if (!IsModified())
        return TRUE;
    if (m_strPathName.IsEmpty())
        SetPathName(PathOrDefault().c_str(), FALSE);
    const BOOL saved = DoFileSave();
    GetAdminApp()->PumpIdle();
    return saved;
}

BOOL CAdminDoc::DoFileSave()
{
    const std::wstring path = PathOrDefault();
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
        return DoSave(path.c_str(), TRUE);
    return DoSave(nullptr, TRUE);
}

BOOL CAdminDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    if (closing_)
        return FALSE;
    closing_ = true;
    struct ClosingEnds {
        bool& flag;
        ~ClosingEnds() { flag = false; }
    } closingEnds{closing_};
    // A refused close leaves no restart or deactivation behind for the next one.
    const auto refused = [] {
        if (g_pMainFrame)
            g_pMainFrame->CancelExitRequest();
        return FALSE;
    };
    if (!CDocument::CanCloseFrame(pFrame))
        return refused();
    CAdminApp* app = GetAdminApp();
    app->PumpIdle();
    // The window closes now: only here do Ctrl, Alt and Shift ask for a deactivation, and not
    // on the close that a restart asked for.
    if (g_pMainFrame && !app->relaunchElevated)
        g_pMainFrame->ReadDeactivateKeys();
    if (g_pMainFrame && !g_pMainFrame->PrepareExit())
        return refused();
    app->PumpIdle();
    if (!app->ChooseExitProtectionState())
        return refused();
    app->PumpIdle();
    if (g_pMainFrame)
        g_pMainFrame->ResetOnClose();
    return TRUE;
}

void CAdminDoc::DeleteProtectionFiles()
{
    CAdminApp* app = GetAdminApp();
    if (app->currentPath[0]) {
        CoreFile::Delete(app->currentPath);
        CoreFile::Delete(app->GetPrevFilePath(app->currentPath).c_str());
        BOOL legacyExists = FALSE;
        const std::wstring legacy = app->GetLegacyArchivePath(&legacyExists);
        if (legacyExists)
            CoreFile::Delete(legacy.c_str());
    }
    SetModifiedFlag(FALSE);
}
