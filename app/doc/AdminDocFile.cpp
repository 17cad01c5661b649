// CAdminDoc: reading and writing the protection file, section by section.
#include "app/doc/AdminDoc.h"

#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "platform/classlib/Exceptions.h"
#include "platform/core/TreeFile.h"
#include "platform/util/PostCommand.h"
#include "res/resource.h"

namespace {

// Runs a group of section readers or writers; any exception makes the group fail.
template <class Body> BOOL Guarded(Body body)
{
    try {
        return body() ? TRUE : FALSE;
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return FALSE;
}

} // namespace

BOOL CAdminDoc::ReadFile(const wchar_t* path)
{
    QXTree tree;
    if (CWnd* main = AfxGetMainWnd())
        main->UpdateWindow();
    // The folder records of a configuration without changes go before the file is parsed, so
    // that they and the new file's parse are never held at once: what they hold is in a file
    // already. Changes not yet applied stay until the file has been read.
    FolderViewPart* folders = GetFolderViewPart();
    const bool released = folders != nullptr && !IsModified();
    if (released)
        folders->ReleaseFolderTree();
    if (!ReadTreeFromFile(&tree, path)) {
        // The tree is never left without its computer and drives.
        if (released)
            folders->ResetFolderTree(g_pMainFrame != nullptr && g_pMainFrame->IsGpoMode());
        GetAdminApp()->SetStatusText(nullptr);
        return FALSE;
    }
    const BOOL loaded = LoadSections(&tree);
    GetAdminApp()->SetStatusText(nullptr);
    return loaded;
}

BOOL CAdminDoc::WriteTreeFile(const wchar_t* path)
{
    QXTree tree;
    return SaveSections(&tree, true) && WriteTreeToFile(&tree, path, 2);
}

BOOL CAdminDoc::WriteFile(const wchar_t* path)
{
    if (!WriteTreeFile(path))
        return FALSE;
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && !savingToCompile)
        PostCommand(main->GetSafeHwnd(), ID_COMPILE, nullptr, 1);
    return TRUE;
}

BOOL CAdminDoc::LoadSections(QXTree* tree)
{
    CMainFrame* frame = g_pMainFrame;
    if (!frame)
        return FALSE;
    if (!Guarded([&] { return frame->ReadPasswordSection(tree); }))
        return FALSE;
    if (!Guarded([&] { return frame->ReadInfoSection(tree); }))
        return FALSE;
    return Guarded([&] {
        frame->ReadUserListSection(tree);
        if (FolderViewPart* folders = GetFolderViewPart())
            folders->LoadFromTree(tree);
        if (FilterViewPart* filters = GetFilterViewPart())
            filters->LoadFromTree(tree);
        if (TrustedViewPart* trusted = GetTrustedViewPart())
            trusted->LoadFromTree(tree);
        frame->ReadOptionsSection(tree);
        return true;
    });
}

BOOL CAdminDoc::SaveSections(QXTree* tree, bool forFile)
{
    CMainFrame* frame = g_pMainFrame;
    if (!frame)
        return FALSE;
    return Guarded([&] {
        AddConfigRoot(tree);
        frame->WriteInfoSection(tree);
        frame->WritePasswordSection(tree);
        frame->WriteUserListSection(tree);
        if (FolderViewPart* folders = GetFolderViewPart())
        {
            if (forFile)
                folders->SaveToTreeForFile(tree);
            else
                folders->SaveToTree(tree);
        }
        if (FilterViewPart* filters = GetFilterViewPart())
            filters->SaveToTree(tree);
        if (TrustedViewPart* trusted = GetTrustedViewPart())
            trusted->SaveToTree(tree);
        frame->WriteOptionsSection(tree);
        return true;
    });
}
