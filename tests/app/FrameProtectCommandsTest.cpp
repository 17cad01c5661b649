// The main frame's commands on the selected folder or file: when each is offered, and what the
// passwords, unrestrict and remove commands do with the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AdminApp.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CmdUI.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/Monitor.h"
#include "platform/prompt/Prompt.h"
#include "res/resource.h"

namespace {

// The tree's selection as the frame asks for it, and what the commands ask of the tree.
class SelectionFolders : public FolderViewPart {
public:
    void LoadFromTree(XmlTree*) override {}
    void SaveToTree(XmlTree*) override {}
    void ResetFolderTree(BOOL) override {}
    void RefreshItemLists() override {}
    std::wstring GetSelectedPath() override { return {}; }
    void SelectPath(const wchar_t*) override {}
    void ComputeEffectiveLevels(WORD) override {}
    int RemoveUserRestrictions(WORD) override { return 0; }
    int RemoveAllUserRestrictions(WORD) override { return 0; }
    void ForgetUser(WORD) override {}
    void RenumberUser(WORD, WORD) override {}
    void CopyUserRestrictions(WORD, WORD) override {}
    FolderItemData* GetSelectedTreeItem(HTREEITEM* item) override
    {
        if (item)
            *item = selected ? kItem : nullptr;
        return selected;
    }
    BOOL SetItemPasswords(HTREEITEM item, FolderItemData* record, int index, UINT flags) override
    {
        calls.push_back(L"passwords " + std::to_wstring(index) + L" " + std::to_wstring(flags) +
                        (item == kItem && record == selected ? L"" : L" wrong item"));
        return TRUE;
    }
    void ClearItemSettings(HTREEITEM item, FolderItemData* record) override
    {
        calls.push_back(std::wstring(L"clear") + (item == kItem && record == selected ? L"" : L" wrong item"));
    }

    inline static const HTREEITEM kItem = reinterpret_cast<HTREEITEM>(0x1234);
    FolderItemData* selected = nullptr;
    std::vector<std::wstring> calls;
};

class FrameProtectCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        RunMonitor(nullptr);
        app = new CAdminApp;
        app->SetRegistryKey(L"Tavelor Tests");
        ASSERT_TRUE(qx::core::CreateKeyBlock(&app->masterPW.kpwd));
        SetFolderViewPart(&folders);
        ASSERT_TRUE(app->AddConsoleDocTemplate());
        app->OnFileNew();
        frame = g_pMainFrame;
        ASSERT_NE(frame, nullptr);
        locked.passwords = std::make_unique<FolderPasswordList>();
        locked.passwords->SetEntry(0, L"pw", FolderPasswordEntry::kAnyLocalUser);
        restricted.SetLevels(0, 2, 0);
        file.SetKind(AttrItemData::kKindFile);
    }
    void TearDown() override
    {
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
        SetFolderViewPart(nullptr);
        delete app;
    }

    void Select(int view, FolderItemData* record)
    {
        frame->SwitchView(view);
        folders.selected = record;
        frame->selectionValid = 0;
    }
    bool Enabled(UINT id)
    {
        CTestCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, FALSE);
        return ui.m_bEnabled != FALSE;
    }

    SelectionFolders folders;
    CAdminApp* app = nullptr;
    CMainFrame* frame = nullptr;
    FolderItemData plain{L"Plain", nullptr};
    FolderItemData locked{L"Locked", nullptr};
    FolderItemData restricted{L"Restricted", nullptr};
    FolderItemData file{L"File.txt", nullptr};
};

TEST_F(FrameProtectCommands, OfferedByViewAndSelection)
{
    struct Case {
        const char* name;
        int view;
        bool protect, removePasswords, unrestrict, tempForSelection, temp;
    } cases[] = {
        {"tree, nothing", kPaneFolders, false, false, false, false, true},
        {"locked list, nothing", kPaneLocked, true, false, false, false, true},
        {"restricted list, nothing", kPaneRestricted, false, false, false, false, true},
        {"filters", kPaneFilters, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.view, nullptr);
        EXPECT_EQ(Enabled(ID_PROTECT_FOLDER), c.protect);
        EXPECT_EQ(Enabled(ID_REMOVE_PASSWORDS), c.removePasswords);
        EXPECT_EQ(Enabled(ID_UNRESTRICT_SELECTED), c.unrestrict);
        EXPECT_EQ(Enabled(ID_TOOLBAR_TEMP_PW_GENERATE), c.tempForSelection);
        EXPECT_EQ(Enabled(ID_TEMP_PW_GENERATE), c.temp);
        EXPECT_EQ(Enabled(ID_TEMP_PW_VERIFY), c.temp);
    }
    struct Selected {
        const char* name;
        FolderItemData* record;
        bool protect, removePasswords, unrestrict, tempForSelection;
    } selected[] = {
        {"plain folder", &plain, true, false, false, false},
        {"file", &file, false, false, false, false},
        {"locked folder", &locked, true, true, false, true},
        {"restricted folder", &restricted, true, false, true, false},
    };
    for (const Selected& s : selected) {
        SCOPED_TRACE(s.name);
        Select(kPaneFolders, s.record);
        EXPECT_EQ(Enabled(ID_PROTECT_FOLDER), s.protect);
        EXPECT_EQ(Enabled(ID_REMOVE_PASSWORDS), s.removePasswords);
        EXPECT_EQ(Enabled(ID_UNRESTRICT_SELECTED), s.unrestrict);
        EXPECT_EQ(Enabled(ID_TOOLBAR_TEMP_PW_GENERATE), s.tempForSelection);
        EXPECT_EQ(Enabled(ID_TOOLBAR_TEMP_PW_VERIFY), s.tempForSelection);
    }
}

TEST_F(FrameProtectCommands, PasswordsAndClearingActOnTheSelectionAfterTheirQuestion)
{
    Select(kPaneFolders, &plain);
    frame->SendMessage(WM_COMMAND, ID_PROTECT_FOLDER);
    Select(kPaneFolders, &file);
    frame->SendMessage(WM_COMMAND, ID_PROTECT_FOLDER);   // a file is ignored
    EXPECT_EQ(folders.calls, std::vector<std::wstring>{L"passwords -1 192"});
    folders.calls.clear();

    for (int answer : {IDCANCEL, IDOK}) {
        qx::prompt::ScriptedResponder script;
        script.Then(answer).Then(answer);
        Select(kPaneFolders, &locked);
        frame->SendMessage(WM_COMMAND, ID_REMOVE_PASSWORDS);
        Select(kPaneFolders, &restricted);
        frame->SendMessage(WM_COMMAND, ID_UNRESTRICT_SELECTED);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[0].id, L"40129");
        EXPECT_EQ(script.Asked()[1].id, L"40130");
        EXPECT_EQ(script.Asked()[0].style, UINT(MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2));
    }
    EXPECT_EQ(folders.calls, (std::vector<std::wstring>{L"clear", L"clear"}));
}

} // namespace
