// The folder tree view's wizard calls: which pages the wizard starts with, the password index a
// link passes, and the locked folders the temporary-password wizard names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/frame/MainFrame.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/prompt/Prompt.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"

using viewtest::ConsoleFixture;

namespace {

class WizardCalls : public ConsoleFixture
{
protected:
    HTREEITEM Folder(const wchar_t* path) { return InsertPathIntoTree(Tree(), path, nullptr, TRUE); }
    FolderItemData& Rec(HTREEITEM item) { return *GetTreeItemRecord(Tree(), item); }
    void GivePasswords(HTREEITEM item, UINT count)
    {
        Rec(item).passwords = std::make_unique<FolderPasswordList>();
        for (UINT i = 0; i < count; ++i)
            Rec(item).passwords->SetEntry(i, (L"pw" + std::to_wstring(i)).c_str(), FolderPasswordEntry::kAnyLocalUser);
    }
    // The first page of every sheet that was asked for.
    static std::vector<std::wstring> Sheets(const qx::prompt::ScriptedResponder& script)
    {
        std::vector<std::wstring> pages;
        for (const qx::prompt::Question& q : script.Asked())
            if (q.kind == qx::prompt::Kind::Dialog)
                pages.push_back(q.id);
        return pages;
    }
};

}  // namespace

TEST_F(WizardCalls, RestrictShowsTheUserPageOnlyWithUsers)
{
    const HTREEITEM item = Folder(L"Q:\\Restrict");
    ASSERT_TRUE(item);
    {
        qx::prompt::ScriptedResponder script;
        script.Then(0);
        view->Restrict(item, nullptr, -1);
        EXPECT_EQ(Sheets(script), std::vector<std::wstring>{L"525"});
    }
    CComboBox* combo = g_pMainFrame->GetUserCombo();
    ASSERT_NE(combo, nullptr);
    auto* ann = new UserListEntry(1, L"Ann");
    const int row = combo->AddString(L"Ann");
    combo->SetItemData(row, reinterpret_cast<DWORD_PTR>(ann));
    {
        qx::prompt::ScriptedResponder script;
        script.Then(0);
        view->Restrict(item, nullptr, -1);
        EXPECT_EQ(Sheets(script), std::vector<std::wstring>{L"540"});
    }
    combo->DeleteString(row);
    delete ann;
}

TEST_F(WizardCalls, PasswordIndexFromALinkIsCheckedAgainstTheList)
{
    const HTREEITEM item = Folder(L"Q:\\Locked");
    ASSERT_TRUE(item);
    GivePasswords(item, 2);
    struct Case {
        int index;
        UINT flags;
        std::vector<std::wstring> sheets;
    } cases[] = {
        {5, 0x40, {}},            // names no password: nothing starts
        {3, 0x80, {}},
        {1, 0x40, {L"537"}},      // the second password
        {-1, 0xC0, {L"539"}},     // none given: choose one first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        qx::prompt::ScriptedResponder script;
        script.Then(0);
        view->SetPasswords(item, nullptr, c.index, c.flags);
        EXPECT_EQ(Sheets(script), c.sheets);
        EXPECT_EQ(Rec(item).passwords->GetCount(), 2u);
        EXPECT_STREQ(Rec(item).passwords->GetEntry(0).GetText(), L"pw0");   // cancelled
    }
}

TEST_F(WizardCalls, LockedFoldersComeFromTheRecordsInTreeOrder)
{
    const HTREEITEM first = Folder(L"Q:\\First");
    const HTREEITEM plain = Folder(L"Q:\\Plain");
    const HTREEITEM inner = Folder(L"Q:\\Plain\\Inner");
    ASSERT_TRUE(first && plain && inner);
    GivePasswords(first, 1);
    GivePasswords(inner, 1);
    g_pMainFrame->SwitchView(kPaneOptions);   // no item list is filled
    const std::vector<std::wstring> want{L"Q:\\First", L"Q:\\Plain\\Inner"};
    EXPECT_EQ(view->GetLockedFolderPaths(), want);
}
