#include "views/trusted/TrustedLists.h"

#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "views/trusted/TrustedDefaults.h"

void ReadTrustedSections(XmlTree* tree, CMainFrame& frame)
{
    XmlTree* root = GetConfigRoot(tree);
    if (root == nullptr || QXTree::ReadTrustedUsers(root, frame.trustedUsers) == nullptr)
        frame.trustedUsers.RemoveAll();
    int notListed = 0;
    if (root != nullptr)
        QXTree::ReadTrustedPrograms(root, frame.trustedPrograms, &notListed);
    frame.trustedNotListed = 0;
}

void WriteTrustedSections(XmlTree* tree, const CMainFrame& frame)
{
    XmlTree* root = GetConfigRoot(tree);
    if (root == nullptr)
        return;
    QXTree::AddTrustedUsers(root, frame.trustedUsers);
    QXTree::AddTrustedPrograms(root, frame.trustedPrograms, frame.trustedNotListed);
}

void SetDefaultTrustedLists(CMainFrame& frame)
{
    SetDefaultTrustedAccounts(frame.trustedUsers);
    SetDefaultTrustedPrograms(frame.trustedPrograms);
}

void TrustedListsPart::LoadFromTree(XmlTree* tree)
{
    if (g_pMainFrame == nullptr)
        return;
    ReadTrustedSections(tree, *g_pMainFrame);
    g_pMainFrame->UpdateTrustedUserMark();
}

void TrustedListsPart::SaveToTree(XmlTree* tree)
{
    if (g_pMainFrame != nullptr)
        WriteTrustedSections(tree, *g_pMainFrame);
}

void TrustedListsPart::SetDefaultLists()
{
    if (g_pMainFrame != nullptr)
        SetDefaultTrustedLists(*g_pMainFrame);
}

void TrustedListsPart::ShowLists()
{
    if (g_pMainFrame != nullptr)
        g_pMainFrame->UpdateTrustedUserMark();
}

void TrustedListsPart::AddProgram(const wchar_t* path)
{
    if (g_pMainFrame == nullptr)
        return;
    g_pMainFrame->SwitchView(kPaneTrusted);
    if (TrustedViewPart* pane = GetTrustedViewPart(); pane != nullptr && pane != this)
        pane->AddProgram(path);
}
