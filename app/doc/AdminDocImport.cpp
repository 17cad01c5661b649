// CAdminDoc: the import. A protection file is read whole into the console, or not at all: a file
// that fails half-way would leave the sections read before the failure mixed with the console's
// own, and the next Apply would save that mixture.
#include "app/doc/AdminDoc.h"

#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "platform/core/Messages.h"
#include "platform/core/TreeFile.h"
#include "platform/util/Lang.h"

#include <string>

namespace {

constexpr int kMsgCannotReadConfig = 40183;   // %s: the file
constexpr UINT kTextImportTitle = 40180;

} // namespace

void CAdminDoc::OnImport()
{
    wchar_t path[260] = {};
    if (!BrowseConfigurationFile(0, path, nullptr, GetLangString(kTextImportTitle, L"Import configuration")))
        return;
    if (!ImportFile(path)) {
        MsgFmt(MainFrameWindow(), MB_ICONSTOP, kMsgCannotReadConfig, path);
        return;
    }
    SetModifiedFlag(TRUE);
    GetAdminApp()->SetMarkModifiedAfterLoad(FALSE);
    if (FolderViewPart* folders = GetFolderViewPart())
        folders->RefreshItemLists();
}

BOOL CAdminDoc::ImportFile(const wchar_t* path)
{
    // A file that is no protection file at all changes nothing.
    QXTree imported;
    if (!ReadTreeFromFile(&imported, path))
        return FALSE;

    // What the console holds now, to be put back when the file fails half-way.
    CMainFrame* frame = g_pMainFrame;
    FolderViewPart* folders = GetFolderViewPart();
    QXTree held;
    if (!SaveSections(&held))
        return FALSE;
    const WORD user = frame ? frame->currentUser : 0;
    const std::wstring selected = folders ? folders->GetSelectedPath() : std::wstring();
    CAdminApp* app = GetAdminApp();
    const BOOL markModified = app->GetMarkModifiedAfterLoad();

    const BOOL loaded = LoadSections(&imported);
    app->SetStatusText(nullptr);
    if (loaded)
        return TRUE;

    RestoreSections(&held);
    app->SetMarkModifiedAfterLoad(markModified);
    if (frame)
        frame->SelectUser(user);
    if (folders) {
        if (!selected.empty())
            folders->SelectPath(selected.c_str());
        folders->RefreshItemLists();
    }
    return FALSE;
}

BOOL CAdminDoc::RestoreSections(QXTree* tree)
{
    FolderViewPart* folders = GetFolderViewPart();
    if (folders)
        folders->KeepMissingItems(TRUE);
    const BOOL restored = LoadSections(tree);
    if (folders)
        folders->KeepMissingItems(FALSE);
    return restored;
}
