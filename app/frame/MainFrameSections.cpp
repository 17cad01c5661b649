// CMainFrame: the "Info", "Password", "UserList" and "Options" sections of the protection file.
#include "app/frame/MainFrame.h"

#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/ViewParts.h"
#include "app/frame/ConfigFormat.h"
#include "app/frame/OptionsSection.h"
#include "app/frame/PasswordSection.h"
#include "app/frame/UserListEntry.h"
#include "app/frame/UserListSection.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/Exceptions.h"

namespace {

constexpr const wchar_t* kHeaderVersion = L"21.4";
constexpr int kHeaderBuild = 3038;

} // namespace

void CMainFrame::CheckFormat(BOOL condition)
{
    CheckConfigFormat(condition);
}

BOOL CMainFrame::ReadInfoSection(QXTree* tree)
{
    XmlTree* root = GetConfigRoot(tree);
    CheckFormat(root != nullptr);
    wchar_t version[260] = {};
    int build = 0;
    QXTree::ReadInfo(root, version, 260, &build);
    return TRUE;
}

void CMainFrame::WriteInfoSection(QXTree* tree)
{
    XmlTree* root = GetConfigRoot(tree);
    CheckFormat(root != nullptr);
    QXTree::AddInfo(root, kHeaderVersion, kHeaderBuild);
}

BOOL CMainFrame::ReadPasswordSection(QXTree* tree)
{
    bool savedWithoutPassword = false;
    if (!ReadKeyBlockSection(m_hWnd, tree, GetAdminApp()->masterPW, keyBlock, &savedWithoutPassword))
        return FALSE;
    // The file then goes to the disk again under the master password.
    if (savedWithoutPassword)
        GetAdminApp()->SetMarkModifiedAfterLoad(TRUE);
    return TRUE;
}

void CMainFrame::WritePasswordSection(QXTree* tree)
{
    // Without the enciphered block the file would carry no key, or the key in the clear.
    if (!WriteKeyBlockSection(tree, GetAdminApp()->masterPW, keyBlock))
        AfxThrowArchiveException(CArchiveException::genericException, nullptr);
}

void CMainFrame::ReadUserListSection(QXTree* tree)
{
    ResetUserList();
    const std::vector<UserListRecord> users = ReadUserListRecords(tree);
    CComboBox* combo = GetUserCombo();
    if (!combo)
        return;
    for (const UserListRecord& user : users) {
        auto* entry = new UserListEntry(user.id, user.name.c_str());
        const int row = combo->AddString(user.name.c_str());
        combo->SetItemDataPtr(row, entry);
    }
}

void CMainFrame::WriteUserListSection(QXTree* tree)
{
    std::vector<UserListRecord> users;
    if (CComboBox* combo = GetUserCombo()) {
        for (int row = 1; row < combo->GetCount(); ++row) {
            auto* entry = reinterpret_cast<UserListEntry*>(combo->GetItemData(row));
            if (entry)
                users.push_back({entry->id, entry->name.GetString()});
        }
    }
    WriteUserListRecords(tree, users);
}

void CMainFrame::ReadOptionsSection(QXTree* tree)
{
    CAdminApp* app = GetAdminApp();
    if (ReadOptionsSectionInto(tree, app->protOptions, app->uiOptions))
        if (OptionsViewPart* options = GetOptionsViewPart())
            options->LoadOptions();
}

void CMainFrame::WriteOptionsSection(QXTree* tree)
{
    if (OptionsViewPart* options = GetOptionsViewPart())
        options->SaveOptions();
    WriteOptionsSectionFrom(tree, GetAdminApp()->protOptions);
}
