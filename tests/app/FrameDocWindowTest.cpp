// The document template, the main frame and the document in-process: open, Apply through the
// message loop, Export, the restore offer on a malformed user list, the user manager's result,
// the panes and the default protection file.
#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/gpo/GpoDeployment.h"
#include "app/gpo/GpoIds.h"
#include "app/doc/ProtectionFileNames.h"
#include "app/doc/ViewParts.h"
#include "app/frame/DroppedItems.h"
#include "app/frame/MainFrame.h"
#include "app/frame/UserDialogs.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/View.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Monitor.h"
#include "platform/core/TreeFile.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tests/app/RealFrameFixture.h"
#include "tests/app/doc_test_support.h"
#include "tests/common/LegacyArchiveBytes.h"
#include "tests/common/RecordedCmdUI.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

using namespace doctest_support;

namespace {

// The folder tree's part as the document and the user list see it: it records what it is
// asked, keeps one text of its own in the "Folders" section, and can be told to fail.
class RecordingFolders : public FolderViewPart {
public:
    void LoadFromTree(XmlTree* tree) override
    {
        XmlTree* section = QXTree::FindSection(GetConfigRoot(tree), L"Folders");
        CMainFrame::CheckFormat(section != nullptr);
        POSITION pos = section->GetHeadPos();
        text = pos ? section->GetItemAt(pos)->GetBody() : L"";
    }
    void SaveToTree(XmlTree* tree) override
    {
        CMainFrame::CheckFormat(!failSave);
        QXTree::AddData(QXTree::AddSection(GetConfigRoot(tree), L"Folders"), text.c_str());
    }
    void ResetFolderTree(BOOL) override { calls += L"reset "; }
    void ReleaseFolderTree() override { calls += L"release "; }
    void RefreshItemLists() override {}
    std::wstring GetSelectedPath() override { return {}; }
    FolderItemData* GetSelectedTreeItem(HTREEITEM* item) override
    {
        ++selectionAsked;
        if (item != nullptr)
            *item = selectedItem;
        return selectedRecord;
    }
    void SelectPath(const wchar_t*) override {}
    void ComputeEffectiveLevels(WORD) override {}
    int RemoveUserRestrictions(WORD) override { return 0; }
    int RemoveAllUserRestrictions(WORD) override { return 0; }
    void ForgetUser(WORD user) override { calls += L"forget " + std::to_wstring(user) + L" "; }
    void RenumberUser(WORD from, WORD to) override
    {
        calls += std::to_wstring(from) + L">" + std::to_wstring(to) + L" ";
    }
    void CopyUserRestrictions(WORD, WORD) override {}

    std::wstring text;
    std::wstring calls;
    bool failSave = false;
    HTREEITEM selectedItem = nullptr;
    FolderItemData* selectedRecord = nullptr;
    int selectionAsked = 0;
};

// A posted command 34102 is noted, and run.
class FrameDocWindow : public RealFrameFixture {
protected:
    void SetUp() override
    {
        notedCommand = ID_COMPILE;
        noted = qx::test::NotedCommand::Run;
        MakeFrame(folders, {.masterPassword = L"test master"});
        ASSERT_NE(g_pDocument, nullptr);
        file = folder.File(L"Quorvex.QX");
        prev = folder.File(L"Quorvex-prev.QX");
    }

    void TearDown() override
    {
        EndFrame();
        SetUserManagerRunner({});
    }

    void AddUsers(std::initializer_list<const wchar_t*> names)
    {
        CComboBox* combo = frame->GetUserCombo();
        ASSERT_NE(combo, nullptr);
        for (const wchar_t* name : names) {
            const int row = combo->AddString(name);
            combo->SetItemDataPtr(row, new UserListEntry(static_cast<WORD>(row), name));
        }
    }

    std::wstring UserNames()
    {
        std::wstring names;
        CComboBox* combo = frame->GetUserCombo();
        for (int row = 1; row < combo->GetCount(); ++row) {
            auto* entry = reinterpret_cast<UserListEntry*>(combo->GetItemData(row));
            names += std::to_wstring(entry->id) + L":" + entry->name.GetString() + L" ";
        }
        return names;
    }

    ScratchFolder folder;
    RecordingFolders folders;
    std::wstring file, prev;
    bool& compilePosted = notedPosted;
};

} // namespace

TEST_F(FrameDocWindow, ApplyThroughTheMessageLoopKeepsThePreviousFile)
{
    folders.text = L"first";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    Pump();
    EXPECT_TRUE(compilePosted);
    EXPECT_EQ(folder.Listing(), L"Quorvex.QX");

    folders.text = L"";
    ASSERT_TRUE(doc->OnOpenDocument(file.c_str()));
    EXPECT_EQ(folders.text, L"first");
    EXPECT_STREQ(app->GetCurrentPath(), file.c_str());

    folders.text = L"second";
    compilePosted = false;
    frame->PostMessage(WM_COMMAND, ID_FILE_SAVE);
    Pump();
    EXPECT_TRUE(compilePosted);
    EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX");

    // A second Apply: "-prev" holds the file as it was before the last write.
    folders.text = L"third";
    frame->PostMessage(WM_COMMAND, ID_FILE_SAVE);
    Pump();
    folders.text = L"";
    ASSERT_TRUE(doc->ReadFile(prev.c_str()));
    EXPECT_EQ(folders.text, L"second");
    ASSERT_TRUE(doc->ReadFile(file.c_str()));
    EXPECT_EQ(folders.text, L"third");
}

// The compile command saves pending changes before it compiles them; that save posts no compile
// of its own, which would compile and write the image a second time.
TEST_F(FrameDocWindow, TheCompileCommandSavesAndCompilesOnce)
{
    folders.text = L"first";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    noted = qx::test::NotedCommand::Held;
    Pump();
    ASSERT_TRUE(compilePosted) << "a save by itself is compiled after it";

    folders.text = L"second";
    doc->SetModifiedFlag(TRUE);
    compilePosted = false;
    qx::prompt::ScriptedResponder script;
    frame->SendMessage(WM_COMMAND, ID_COMPILE);
    Pump();
    EXPECT_FALSE(doc->IsModified());
    folders.text = L"";
    ASSERT_TRUE(doc->ReadFile(file.c_str()));
    EXPECT_EQ(folders.text, L"second") << "the pending change was saved";
    EXPECT_FALSE(compilePosted) << "the compile's own save posted a second compile";
    EXPECT_TRUE(script.Asked().empty());
}

TEST_F(FrameDocWindow, ApplyRemovesStaleTemporariesFromTheProductsFolderOnly)
{
    // What saves that were cut short left, in the product's folder and in a folder of the user's.
    const std::wstring productFolder = app->GetDefaultFolder();
    const std::wstring inProduct = productFolder + L"\\qx7E1.tmp";
    const std::wstring inUsers = folder.File(L"qx7E1.tmp");
    const std::wstring applied = productFolder + L"\\Stale temporaries.QX";
    struct RemovedAtEnd {
        std::vector<std::wstring> paths;
        ~RemovedAtEnd()
        {
            for (const std::wstring& path : paths)
                ::DeleteFileW(path.c_str());
        }
    } removed{{inProduct, applied, app->GetPrevFilePath(applied)}};

    ASSERT_TRUE(doc->DoSave(applied.c_str(), TRUE));
    WriteBytes(inProduct, "left by a save cut short");
    WriteBytes(inUsers, "the user's own file");
    frame->PostMessage(WM_COMMAND, ID_FILE_SAVE);
    Pump();
    EXPECT_FALSE(Exists(inProduct));
    EXPECT_TRUE(Exists(applied));

    // An export to the user's folder leaves what lies there alone.
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, folder.File(L"export.QX"));
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    EXPECT_TRUE(Exists(folder.File(L"export.QX")));
    EXPECT_TRUE(Exists(inUsers));
}

TEST_F(FrameDocWindow, FailedSaveLeavesTheProtectionFileAndPostsNothing)
{
    folders.text = L"kept";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    Pump();
    const std::string before = ReadBytes(file);

    // Apply fails: the user is told which file could not be written, and the changes stay.
    folders.failSave = true;
    doc->SetModifiedFlag(TRUE);
    compilePosted = false;
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    frame->PostMessage(WM_COMMAND, ID_FILE_SAVE);
    Pump();
    EXPECT_FALSE(compilePosted);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(folder.Listing(), L"Quorvex.QX");
    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find(file), std::wstring::npos) << std::wstring(asked[0].text);
    EXPECT_TRUE(asked[0].style & MB_ICONSTOP);
}

TEST_F(FrameDocWindow, PathWithoutRoomForThePrevNameIsRefused)
{
    // 259 characters and no extension: the "-prev" name, cut to the longest path, is the file's own.
    std::wstring longFile = folder.Path() + L"\\";
    longFile += std::wstring(kMaxProtectionPath - longFile.size(), L'q');
    ASSERT_EQ(app->GetPrevFilePath(longFile.c_str()), longFile);
    WriteBytes(longFile, "kept");

    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    EXPECT_FALSE(doc->OnSaveDocument(longFile.c_str()));
    EXPECT_EQ(ReadBytes(longFile), "kept");
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_NE(script.Asked()[0].text.find(longFile), std::wstring::npos);
}

TEST_F(FrameDocWindow, ExportOntoAnExistingFileKeepsTheFileInUse)
{
    folders.text = L"in use";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    const std::wstring exported = folder.File(L"export.QX");
    WriteMarkedConfig(exported, L"old export");
    doc->SetModifiedFlag(TRUE);

    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, exported);
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    Pump();

    EXPECT_EQ(ReadMarker(folder.File(L"export-prev.QX")), L"old export");
    EXPECT_EQ(ReadMarker(exported), L"21.4");
    // The document still stands for the protection file in use. The compile that follows the
    // export builds the image from the configuration in memory, so it first saves the pending
    // changes into the file in use: file and image then agree.
    EXPECT_STREQ(app->GetCurrentPath(), file.c_str());
    EXPECT_EQ(std::wstring(doc->GetPathName().GetString()), file);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX|export-prev.QX|export.QX");
    EXPECT_EQ(script.Unexpected(), 0u);

    // So starting over removes the protection files, and the export stays.
    doc->DeleteProtectionFiles();
    EXPECT_EQ(folder.Listing(), L"export-prev.QX|export.QX");
}

TEST_F(FrameDocWindow, UsersAreWrittenAndMalformedIdsMakeTheLoadOfferTheRestore)
{
    AddUsers({L"alice", L"bob"});
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));   // the good file is now "-prev" too

    // The same file with the second user's id changed to 3.
    QXTree tree;
    ASSERT_TRUE(ReadTreeFromFile(&tree, file.c_str()));
    XmlTree* users = FindUserListSection(GetConfigRoot(&tree));
    users->GetItemAt(users->FindIndex(1))->SetAttribInt(L"ID", 3);
    ASSERT_TRUE(WriteTreeToFile(&tree, file.c_str(), 2));

    frame->ResetUserList();
    qx::prompt::ScriptedResponder script;
    script.Then(IDYES).Then(IDOK);
    EXPECT_TRUE(doc->OnOpenDocument(file.c_str()));
    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].id, L"42295");
    EXPECT_EQ(asked[1].id, L"42297");
    EXPECT_EQ(UserNames(), L"1:alice 2:bob ");
}

TEST_F(FrameDocWindow, UserManagerResultRenumbersAndForgetsTheRemovedUser)
{
    AddUsers({L"alice", L"bob", L"carol"});
    frame->SelectUser(3);
    SetUserManagerRunner([](HWND, const std::vector<UserAfter>& users, std::vector<UserAfter>& result) {
        // bob removed, carol renamed and moved first, dave added.
        result = {{users[2].entry, L"caroline"}, {users[0].entry, L"alice"}, {0, L"dave"}};
        return true;
    });
    doc->SetModifiedFlag(FALSE);
    folders.calls.clear();
    frame->SendMessage(WM_COMMAND, ID_USERS_EDIT);

    EXPECT_EQ(UserNames(), L"1:caroline 2:alice 3:dave ");
    EXPECT_EQ(frame->currentUser, 1);
    EXPECT_EQ(frame->GetUserCombo()->GetCurSel(), 1);
    EXPECT_EQ(folders.calls, L"forget 2 3>4 1>5 4>1 5>2 ");
    EXPECT_TRUE(doc->IsModified());

    // Cancelled: nothing changes.
    SetUserManagerRunner([](HWND, const std::vector<UserAfter>&, std::vector<UserAfter>&) { return false; });
    folders.calls.clear();
    frame->SendMessage(WM_COMMAND, ID_USERS_EDIT);
    EXPECT_EQ(UserNames(), L"1:caroline 2:alice 3:dave ");
    EXPECT_EQ(folders.calls, L"");
}

TEST_F(FrameDocWindow, AddRemoveUsersRunsTheCoreUserManager)
{
    AddUsers({L"alice", L"bob"});
    frame->SelectUser(2);
    doc->SetModifiedFlag(FALSE);
    folders.calls.clear();
    {
        qx::prompt::ScriptedResponder script;
        // alice removed, bob kept under a new name, carol added.
        script.Then(IDOK, L"#1=robert\ncarol");
        frame->SendMessage(WM_COMMAND, ID_USERS_EDIT);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, L"DlgUserMgr");
        EXPECT_EQ(script.Asked()[0].choices, (std::vector<std::wstring>{L"alice", L"bob"}));
    }
    EXPECT_EQ(UserNames(), L"1:robert 2:carol ");
    EXPECT_EQ(frame->currentUser, 1) << "the current user follows its entry";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_NE(folders.calls.find(L"forget 1"), std::wstring::npos) << folders.calls;

    // Cancelled in the dialog: nothing changes.
    qx::prompt::ScriptedResponder script;
    script.Then(IDCANCEL);
    doc->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_COMMAND, ID_USERS_EDIT);
    EXPECT_EQ(UserNames(), L"1:robert 2:carol ");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(FrameDocWindow, PanesSwitchAndCycleWithTheirMenus)
{
    frame->CreateOtherViews();
    EXPECT_EQ(frame->currentView, kPaneFolders);
    auto menuAt3 = [&] {
        wchar_t text[64] = {};
        ::GetMenuStringW(::GetMenu(frame->GetSafeHwnd()), 3, text, 64, MF_BYPOSITION);
        return std::wstring(text);
    };

    frame->SendMessage(WM_COMMAND, ID_VIEW_FILTERS);
    EXPECT_EQ(frame->currentView, kPaneFilters);
    EXPECT_EQ(menuAt3(), L"Filte&r");
    EXPECT_EQ(frame->GetActiveView(), frame->GetPane(kPaneFilters));
    EXPECT_EQ(frame->GetPane(kPaneFilters)->GetDlgCtrlID(), static_cast<int>(kShownPaneId));
    EXPECT_TRUE(frame->GetPane(kPaneFilters)->IsWindowVisible());
    EXPECT_FALSE(frame->GetPane(kPaneFolders)->IsWindowVisible());

    frame->SendMessage(WM_COMMAND, ID_VIEW_TRUSTED);
    EXPECT_EQ(menuAt3(), L"Tr&usted");
    frame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
    EXPECT_EQ(menuAt3(), L"&View");

    frame->SendMessage(WM_COMMAND, ID_NEXT_VIEW);
    EXPECT_EQ(frame->currentView, kPaneLocked);
    frame->SendMessage(WM_COMMAND, ID_PREV_VIEW);
    EXPECT_EQ(frame->currentView, kPaneOptions);

    // The restricted list is made by its first show, after the others have traded their ids.
    EXPECT_EQ(frame->GetPane(kPaneRestricted), nullptr);
    frame->SendMessage(WM_COMMAND, ID_VIEW_RESTRICTED);
    ASSERT_NE(frame->GetPane(kPaneRestricted), nullptr);
    EXPECT_EQ(frame->GetActiveView(), frame->GetPane(kPaneRestricted));
    EXPECT_TRUE(frame->GetPane(kPaneRestricted)->IsWindowVisible());
    EXPECT_FALSE(frame->GetPane(kPaneOptions)->IsWindowVisible());

    // Every pane keeps an id of its own.
    std::vector<int> ids;
    for (int index = 0; index < kPaneCount; ++index)
        ids.push_back(frame->GetPane(index)->GetDlgCtrlID());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(FrameDocWindow, DefaultProtectionFileIsCreatedWhereTheCurrentOneLives)
{
    app->SetCurrentPath(folder.File(L"elsewhere.QX").c_str());
    ASSERT_TRUE(app->OpenDefaultProtectionFile(nullptr));
    EXPECT_STREQ(app->GetCurrentPath(), file.c_str());
    EXPECT_EQ(folder.Listing(), L"Quorvex.QX");
    EXPECT_EQ(ReadMarker(file), L"21.4");

    // Once it exists nothing is made or opened here.
    const std::string before = ReadBytes(file);
    ASSERT_TRUE(app->OpenDefaultProtectionFile(nullptr));
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(FrameDocWindow, UserBarSelectsUsersAndOffersItsCommands)
{
    AddUsers({L"alice", L"bob"});
    CComboBox* combo = frame->GetUserCombo();
    combo->SetCurSel(2);
    frame->userBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USER_COMBO, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    EXPECT_EQ(frame->currentUser, 2);
    EXPECT_EQ(std::wstring(frame->GetCurrentUserName().GetString()), L"bob");

    // The bar's controls have their handlers in the frame, so the idle update keeps them on.
    frame->userBar.OnUpdateCmdUI(frame, TRUE);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(frame->userBar.GetSafeHwnd(), IDC_USER_MENU_BUTTON)));
    EXPECT_TRUE(::IsWindowEnabled(combo->GetSafeHwnd()));

    // The "»" button: the chosen command is posted, and asks before it removes anything.
    qx::prompt::ScriptedResponder script;
    script.Then(ID_USERS_REMOVE_ALL).Then(IDOK).Then(IDOK);
    doc->SetModifiedFlag(FALSE);
    frame->userBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USER_MENU_BUTTON, BN_CLICKED),
                               reinterpret_cast<LPARAM>(frame->userBar.GetDlgItem(IDC_USER_MENU_BUTTON)->GetSafeHwnd()));
    EXPECT_FALSE(doc->IsModified());   // nothing runs inside the menu
    Pump();
    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, qx::prompt::Kind::PopupMenu);
    EXPECT_EQ(asked[0].choices.size(), 3u);
    EXPECT_EQ(asked[1].id, L"42305");
    EXPECT_EQ(asked[1].style, static_cast<UINT>(MB_OKCANCEL | MB_ICONEXCLAMATION));
    EXPECT_NE(asked[1].text.find(L"'bob'"), std::wstring::npos);
    EXPECT_EQ(asked[2].id, std::to_wstring(IDS_REMOVED_RESTRICTIONS));
    EXPECT_TRUE(doc->IsModified());

    // The trusted-user mark never stands for the default entry's name.
    frame->trustedUsers.AddTail(L"BOB");
    frame->trustedUsers.AddTail(GetLangString(40109));
    EXPECT_TRUE(frame->IsTrustedUser(L"bob"));
    EXPECT_FALSE(frame->IsTrustedUser(GetLangString(40109)));
    EXPECT_FALSE(frame->IsTrustedUser(L""));
    EXPECT_FALSE(frame->IsTrustedUser(L"alice"));

    // Cancelled, it changes nothing.
    qx::prompt::ScriptedResponder cancel;
    cancel.Then(IDCANCEL);
    doc->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_COMMAND, ID_USERS_REMOVE_ALL);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(cancel.Asked().size(), 1u);
}

TEST_F(FrameDocWindow, ImportReplacesTheConfigurationNotTheFileInUse)
{
    folders.text = L"in use";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    folders.text = L"imported";
    const std::wstring other = folder.File(L"other.QX");
    ASSERT_TRUE(doc->WriteFile(other.c_str()));
    folders.text = L"";

    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, other);
    app->SetMarkModifiedAfterLoad(TRUE);
    frame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    EXPECT_EQ(folders.text, L"imported");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(app->GetMarkModifiedAfterLoad());
    EXPECT_EQ(std::wstring(doc->GetPathName().GetString()), file);

    // The next Apply puts the imported configuration into the protection file.
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    folders.text = L"";
    ASSERT_TRUE(doc->ReadFile(file.c_str()));
    EXPECT_EQ(folders.text, L"imported");
}

TEST_F(FrameDocWindow, AFailedImportSaysSoAndLeavesTheConfigurationAsItWas)
{
    // A file whose users' section reads and whose folders' section is gone: it fails half-way.
    AddUsers({L"bob", L"carol"});
    folders.text = L"imported";
    const std::wstring halfway = folder.File(L"halfway.QX");
    ASSERT_TRUE(doc->WriteFile(halfway.c_str()));
    std::string bytes = ReadBytes(halfway);
    for (size_t at = bytes.find("Folders"); at != std::string::npos; at = bytes.find("Folders", at))
        bytes.replace(at, 7, "Foldxrs");
    WriteBytes(halfway, bytes);
    const std::wstring text = folder.File(L"notes.txt");
    WriteBytes(text, "Just some notes, no configuration.\r\n");

    frame->ResetUserList();
    AddUsers({L"alice"});
    frame->SelectUser(1);
    folders.text = L"mine";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    Pump();

    for (const std::wstring& imported : {halfway, text}) {
        SCOPED_TRACE(std::string(imported.begin(), imported.end()));
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK, imported).Then(IDOK);
        frame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
        const auto asked = script.Asked();
        ASSERT_EQ(asked.size(), 2u) << "the file, then the failure";
        EXPECT_EQ(asked[1].id, L"40183");
        EXPECT_NE(asked[1].text.find(imported), std::wstring::npos);
        EXPECT_EQ(UserNames(), L"1:alice ");
        EXPECT_EQ(frame->currentUser, 1);
        EXPECT_EQ(folders.text, L"mine");
        EXPECT_FALSE(doc->IsModified());
    }

    // Nothing of the failed files reaches the protection file at the next Apply.
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    frame->ResetUserList();
    folders.text = L"";
    ASSERT_TRUE(doc->ReadFile(file.c_str()));
    EXPECT_EQ(UserNames(), L"1:alice ");
    EXPECT_EQ(folders.text, L"mine");
}

TEST_F(FrameDocWindow, RefreshAllReadsEverythingBackWithoutCompiling)
{
    AddUsers({L"alice"});
    folders.text = L"kept";
    folders.calls.clear();
    frame->SendMessage(WM_COMMAND, ID_REFRESH_ALL);
    EXPECT_EQ(folders.calls, L"reset ");
    EXPECT_EQ(folders.text, L"kept");
    EXPECT_EQ(UserNames(), L"1:alice ");
    EXPECT_EQ(frame->skipCompile, 0);
    Pump();
    EXPECT_FALSE(compilePosted);
}

TEST_F(FrameDocWindow, RefreshAllKeepsTheUserChosenInTheUserBar)
{
    AddUsers({L"alice", L"bob"});
    frame->SelectUser(2);
    frame->SendMessage(WM_COMMAND, ID_REFRESH_ALL);
    EXPECT_EQ(UserNames(), L"1:alice 2:bob ");
    EXPECT_EQ(frame->currentUser, 2) << "the next level set applies to bob, not to everyone";
    EXPECT_EQ(frame->GetUserCombo()->GetCurSel(), 2) << "the user bar shows bob";

    frame->SelectUser(0);
    frame->SendMessage(WM_COMMAND, ID_REFRESH_ALL);
    EXPECT_EQ(frame->currentUser, 0);
    EXPECT_EQ(frame->GetUserCombo()->GetCurSel(), 0);
}

// A read lets the folder records go before it parses the file only when they hold no change
// that is not in a file; a file that cannot be parsed then leaves a new configuration's tree.
TEST_F(FrameDocWindow, ReadLetsTheFolderRecordsGoFirstOnlyWithoutPendingChanges)
{
    folders.text = L"applied";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    const std::wstring broken = folder.File(L"broken.QX");
    WriteBytes(broken, "not a configuration");
    const struct {
        const char* what;
        BOOL modified;
        const std::wstring& path;
        BOOL read;
        const wchar_t* calls;
    } cases[] = {
        {"no changes, a file that reads", FALSE, file, TRUE, L"release "},
        {"no changes, a file that does not parse", FALSE, broken, FALSE, L"release reset "},
        {"changes, a file that reads", TRUE, file, TRUE, L""},
        {"changes, a file that does not parse", TRUE, broken, FALSE, L""},
    };
    for (const auto& c : cases) {
        doc->SetModifiedFlag(c.modified);
        folders.calls.clear();
        EXPECT_EQ(doc->ReadFile(c.path.c_str()), c.read) << c.what;
        EXPECT_EQ(folders.calls, c.calls) << c.what;
    }
    doc->SetModifiedFlag(FALSE);
}

TEST_F(FrameDocWindow, ModifiedConfigurationIsSavedSilentlyWhenReplaced)
{
    folders.text = L"applied";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    folders.text = L"pending";
    doc->SetModifiedFlag(TRUE);

    qx::prompt::ScriptedResponder script;   // no question may come
    app->OnFileNew();
    EXPECT_TRUE(script.Asked().empty());
    folders.text = L"";
    ASSERT_TRUE(doc->ReadFile(file.c_str()));
    EXPECT_EQ(folders.text, L"pending");

    // Discarding changes: the next replacement saves nothing.
    ASSERT_TRUE(doc->OnOpenDocument(file.c_str()));
    doc->SetPathName(file.c_str(), FALSE);
    folders.text = L"discarded";
    doc->SetModifiedFlag(TRUE);
    doc->skipNextSave = 1;
    app->OnFileNew();
    EXPECT_EQ(doc->skipNextSave, 0);
    folders.text = L"";
    ASSERT_TRUE(doc->ReadFile(file.c_str()));
    EXPECT_EQ(folders.text, L"pending");
}

TEST_F(FrameDocWindow, LegacyArchiveIsTheLastResortAndAnUnreadOneIsNoSuccess)
{
    BOOL existed = TRUE;
    const std::wstring legacy = app->GetLegacyArchivePath(&existed);
    ASSERT_FALSE(existed) << "a legacy archive lies in the default folder already";
    WriteBytes(file, "not a configuration");

    struct Case {
        const char* name;
        const char* archive;
        std::vector<int> answers;
        const wchar_t* report;
        BOOL opened;
    } cases[] = {
        // An empty archive holds nothing to read: it counts as loaded.
        {"empty archive", "", {IDYES, IDOK}, L"42297", TRUE},
        // One with content cannot be read yet, and the class library says so first.
        {"archive with content", "QXA....", {IDYES, IDOK, IDOK}, L"42296", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(legacy, c.archive);
        qx::prompt::ScriptedResponder script;
        for (int answer : c.answers)
            script.Then(answer);
        EXPECT_EQ(doc->OnOpenDocument(file.c_str()), c.opened);
        const auto asked = script.Asked();
        EXPECT_EQ(script.Unexpected(), 0u);
        ASSERT_EQ(asked.size(), c.answers.size());
        EXPECT_EQ(asked.front().id, L"42295");
        EXPECT_EQ(asked.back().id, c.report);
    }
    ::DeleteFileW(legacy.c_str());
}

TEST_F(FrameDocWindow, ALegacyRestoreThatBroughtSomethingIsAChangeToApply)
{
    BOOL existed = TRUE;
    const std::wstring legacy = app->GetLegacyArchivePath(&existed);
    ASSERT_FALSE(existed) << "a legacy archive lies in the default folder already";
    struct RemovedAtEnd {
        std::wstring path;
        ~RemovedAtEnd() { ::DeleteFileW(path.c_str()); }
    } removed{legacy};
    legacytest::Bytes withUser;
    withUser.Str("QXNT").Byte(0x04).Byte(0x09).Rights(1033, 0);
    withUser.Word(1).Str("alice").Word(1).Rights(1033, 0).Block({});
    withUser.Int(0).Int(0).Str(":");   // the default trusted programs, no tree
    withUser.Str("").Block({});        // no filters
    auto applyState = [&] {
        RecordedCmdUI cmdUI;
        cmdUI.m_nID = ID_APPLY_CHANGES;
        cmdUI.DoUpdate(frame, FALSE);
        return cmdUI.enabled;
    };

    struct Case {
        const char* name;
        std::vector<BYTE> archive;
        const wchar_t* users;
        bool modified;
    } cases[] = {
        {"an archive with a user", withUser.data, L"1:alice ", true},
        {"an empty archive brings nothing", {}, L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A protection file of its own for each case: the document holds the one it opened.
        const std::wstring broken = folder.File(c.modified ? L"First.QX" : L"Second.QX");
        WriteBytes(broken, "not a configuration");
        WriteBytes(legacy, std::string(c.archive.begin(), c.archive.end()));
        qx::prompt::ScriptedResponder script;
        script.Then(IDYES).Then(IDOK);
        // The way the console opens its protection file at start-up.
        ASSERT_NE(app->OpenDocumentFile(broken.c_str()), nullptr);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].id, L"42297");
        EXPECT_EQ(UserNames(), c.users);
        EXPECT_EQ(doc->IsModified() != FALSE, c.modified);
        EXPECT_EQ(applyState(), c.modified ? 1 : 0);
        if (!c.modified)
            continue;

        // Applied, the restored configuration becomes the protection file and its image.
        compilePosted = false;
        frame->SendMessage(WM_COMMAND, ID_APPLY_CHANGES);
        Pump();
        EXPECT_TRUE(compilePosted);
        EXPECT_FALSE(doc->IsModified());
        frame->ResetUserList();
        ASSERT_TRUE(doc->ReadFile(broken.c_str()));
        EXPECT_EQ(UserNames(), L"1:alice ");
    }
}

TEST_F(FrameDocWindow, APolicyObjectThatCannotBeOpenedIsReportedAndNothingIsWritten)
{
    app->uiOptions.gpoPath[0] = L'\0';   // no object: the open fails
    frame->gpoState = kGpoEnabled;
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK);
    EXPECT_FALSE(frame->WriteImageToGpo());
    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, std::to_wstring(IDS_GPO_OPEN_FAILED));
}

TEST_F(FrameDocWindow, ARestoreKeepsNothingOfTheFileThatFailedHalfWay)
{
    BOOL existed = TRUE;
    const std::wstring legacy = app->GetLegacyArchivePath(&existed);
    ASSERT_FALSE(existed) << "a legacy archive lies in the default folder already";
    AddUsers({L"alice", L"bob"});
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    // The users' section reads, the folders' section after it is gone: the load fails half-way.
    std::string bytes = ReadBytes(file);
    for (size_t at = bytes.find("Folders"); at != std::string::npos; at = bytes.find("Folders", at))
        bytes.replace(at, 7, "Foldxrs");
    WriteBytes(file, bytes);
    ::DeleteFileW(prev.c_str());
    WriteBytes(legacy, "");   // an empty archive: a restore that brings nothing
    frame->ResetUserList();
    folders.calls.clear();

    qx::prompt::ScriptedResponder script;
    script.Then(IDYES).Then(IDOK);
    EXPECT_TRUE(doc->OnOpenDocument(file.c_str()));
    EXPECT_EQ(script.Unexpected(), 0u);
    EXPECT_EQ(UserNames(), L"");
    EXPECT_NE(folders.calls.find(L"reset"), std::wstring::npos);
    ::DeleteFileW(legacy.c_str());
}

namespace {

// An HDROP as the shell hands it over: a DROPFILES header and the paths, each ended by a zero,
// the list ended by one more.
HDROP MakeDrop(const std::vector<std::wstring>& paths)
{
    size_t chars = 1;
    for (const std::wstring& path : paths)
        chars += path.size() + 1;
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    auto* text = reinterpret_cast<wchar_t*>(header + 1);
    for (const std::wstring& path : paths) {
        std::wmemcpy(text, path.c_str(), path.size());
        text += path.size() + 1;
    }
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

class RecordingTrusted : public TrustedViewPart {
public:
    void LoadFromTree(XmlTree*) override {}
    void SaveToTree(XmlTree*) override {}
    void SetDefaultLists() override {}
    void ShowLists() override {}
    void AddProgram(const wchar_t* path) override { programs.push_back(path); }
    std::vector<std::wstring> programs;
};

} // namespace

TEST_F(FrameDocWindow, TitleShowsTheModifiedMarkAtIdle)
{
    doc->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    doc->SetModifiedFlag(TRUE);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    wchar_t title[128] = {};
    ::GetWindowTextW(frame->GetSafeHwnd(), title, 128);
    EXPECT_STREQ(title, L"Quorvex *");

    doc->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    ::GetWindowTextW(frame->GetSafeHwnd(), title, 128);
    EXPECT_STREQ(title, L"Quorvex") << "the mark goes with the changes";

    // In Group Policy mode the managed object's name follows the mark.
    app->gpoMode = 1;
    wcscpy(app->uiOptions.gpoPath, L"LDAP://cn={1},cn=policies|Office Policy");
    doc->SetModifiedFlag(TRUE);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    ::GetWindowTextW(frame->GetSafeHwnd(), title, 128);
    app->gpoMode = 0;
    app->uiOptions.gpoPath[0] = L'\0';
    EXPECT_STREQ(title, L"Quorvex * - Managing the GPO: Office Policy");
}

TEST_F(FrameDocWindow, SelectionIsCachedWhileValidAndAskedAgainAfterASwitch)
{
    FolderItemData first(L"first", L""), second(L"second", L"");
    folders.selectedItem = reinterpret_cast<HTREEITEM>(0x10);
    folders.selectedRecord = &first;
    frame->SwitchView(kPaneFolders);
    HTREEITEM item = nullptr;
    EXPECT_EQ(frame->GetSelectedItemData(&item), &first);
    EXPECT_EQ(item, folders.selectedItem);

    // While the tree draws, the selection is not asked for again.
    frame->selectionValid = 1;
    folders.selectedRecord = &second;
    const int asked = folders.selectionAsked;
    EXPECT_EQ(frame->GetSelectedItemData(&item), &first);
    EXPECT_EQ(frame->GetSelectedRestrictable(&item), &first);
    EXPECT_EQ(item, folders.selectedItem);
    EXPECT_EQ(folders.selectionAsked, asked);

    frame->SwitchView(kPaneRestricted);
    frame->SwitchView(kPaneFolders);
    EXPECT_EQ(frame->selectionValid, 0) << "a view switch drops the cache";
    EXPECT_EQ(frame->GetSelectedItemData(&item), &second);
}

namespace {

// The filters and options views as the frame's closing sees them.
class ClosingFilters : public FilterViewPart {
public:
    explicit ClosingFilters(std::wstring& calls) : calls_(calls) {}
    void LoadFromTree(XmlTree*) override {}
    void SaveToTree(XmlTree*) override {}
    void ResetToPredefined() override {}
    void SaveColumnWidths() override { calls_ += L"filter widths "; }
    void ComputeEffectiveLevels(WORD) override {}
    int RemoveUserRestrictions(WORD, BOOL) override { return 0; }
    void RenumberUser(WORD, WORD) override {}
    void CopyUserRestrictions(WORD, WORD) override {}

private:
    std::wstring& calls_;
};

class ClosingOptions : public OptionsViewPart {
public:
    explicit ClosingOptions(std::wstring& calls) : calls_(calls) {}
    void LoadOptions() override {}
    void SaveOptions() override {}
    void ClearView() override { calls_ += L"options clear "; }

private:
    std::wstring& calls_;
};

class ClosingFolders : public RecordingFolders {
public:
    void ClearView() override { calls += L"folders clear "; }
};

} // namespace

TEST_F(FrameDocWindow, ClosingLetsTheViewsDropTheirContents)
{
    ClosingFolders closingFolders;
    SetFolderViewPart(&closingFolders);
    ClosingFilters filters(closingFolders.calls);
    ClosingOptions options(closingFolders.calls);
    SetFilterViewPart(&filters);
    SetOptionsViewPart(&options);
    doc->SetModifiedFlag(FALSE);
    closingFolders.calls.clear();

    frame->ResetOnClose();   // what the document's close of the frame ends with
    EXPECT_EQ(closingFolders.calls, L"folders clear filter widths options clear ");

    SetFilterViewPart(nullptr);
    SetOptionsViewPart(nullptr);
    SetFolderViewPart(&folders);
}

TEST_F(FrameDocWindow, DroppedItemsEndSessionAndTheDeactivatingClose)
{
    RecordingTrusted trusted;
    SetTrustedViewPart(&trusted);
    std::vector<std::pair<UINT, std::wstring>> wizard;
    SetProtectionWizardRunner([&](HWND, UINT pages, const wchar_t* path) { wizard.push_back({pages, path}); });
    const std::wstring program = folder.File(L"tool.exe");
    WriteBytes(program, "MZ");

    frame->SwitchView(kPaneTrusted);
    HDROP drop = MakeDrop({program});
    frame->HandleDroppedFiles(drop);
    EXPECT_EQ(::GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE)) << "the frame releases the drop";
    drop = MakeDrop({folder.Path()});
    frame->HandleDroppedFiles(drop);
    EXPECT_EQ(::GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE)) << "the frame releases the drop";
    frame->SwitchView(kPaneLocked);
    drop = MakeDrop({folder.Path()});
    frame->HandleDroppedFiles(drop);
    EXPECT_EQ(::GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE)) << "the frame releases the drop";
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK);
        drop = MakeDrop({program, folder.Path()});
        frame->HandleDroppedFiles(drop);
        EXPECT_EQ(::GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE)) << "the frame releases the drop";
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, std::to_wstring(IDS_DROP_ONE_ITEM));
    }
    {
        // A path too long to be read whole is refused, never cut to another item's path.
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK);
        drop = MakeDrop({L"C:\\" + std::wstring(300, L'x')});
        frame->HandleDroppedFiles(drop);
        EXPECT_EQ(::GlobalFlags(drop), static_cast<UINT>(GMEM_INVALID_HANDLE)) << "the frame releases the drop";
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, std::to_wstring(qx::core::kMsgPathTooLong));
    }
    EXPECT_EQ(trusted.programs, std::vector<std::wstring>{program});
    ASSERT_EQ(wizard.size(), 2u);
    EXPECT_EQ(wizard[0].first, 255u);
    EXPECT_EQ(wizard[1].first, 193u);
    EXPECT_EQ(wizard[1].second, folder.Path());
    SetTrustedViewPart(nullptr);
    SetProtectionWizardRunner({});

    // Windows may not end the session while the console runs; the user is told why afterwards.
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK);
        EXPECT_EQ(frame->SendMessage(WM_QUERYENDSESSION), 0);
        EXPECT_TRUE(script.Asked().empty());
        Pump();
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, L"42313");
    }

    // Ctrl+Alt+Shift held while closing makes it a deactivating close; later closes keep it.
    // The exit preparation alone (a toggle, a restart) never reads the keys.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    BYTE held[256];
    std::copy(std::begin(keys), std::end(keys), held);
    held[VK_CONTROL] = held[VK_MENU] = held[VK_SHIFT] = 0x80;
    ::SetKeyboardState(held);
    EXPECT_TRUE(frame->PrepareExit());
    EXPECT_EQ(frame->deactivateOnExit, 0);
    frame->ReadDeactivateKeys();
    ::SetKeyboardState(keys);
    EXPECT_EQ(frame->deactivateOnExit, 1);
    EXPECT_EQ(frame->fullUnload, 0);
    frame->ReadDeactivateKeys();
    EXPECT_EQ(frame->deactivateOnExit, 1);
}

namespace {

// The types the import's and the export's pickers offer, as the picker's question lists them.
std::vector<std::wstring> ConfigurationFileTypes()
{
    return {L"Quorvex configuration (*.QX)", L"*.QX", L"All files (*.*)", L"*.*"};
}

} // namespace

TEST_F(FrameDocWindow, ExportOffersTheConfigurationTypeANameOfTheDayAndTheLastExportsFolder)
{
    folders.text = L"in use";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    const std::wstring exports = folder.File(L"Exports");
    ASSERT_TRUE(::CreateDirectoryW(exports.c_str(), nullptr));
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    wchar_t name[64] = {};
    std::swprintf(name, 64, L"Quorvex %04u-%02u-%02u.QX", today.wYear, today.wMonth, today.wDay);

    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, exports + L"\\Before the move.QX").Then(IDCANCEL);
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    Pump();
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, qx::prompt::Kind::SaveFile);
    EXPECT_EQ(asked[0].text, L"Export configuration");
    EXPECT_EQ(asked[0].choices, ConfigurationFileTypes());
    // First in the product's folder (the folder of the file in use), then where the last went.
    EXPECT_EQ(asked[0].id, folder.File(name));
    EXPECT_EQ(asked[1].id, exports + L"\\" + name);
    EXPECT_TRUE(::DeleteFileW((exports + L"\\Before the move.QX").c_str()));
    EXPECT_STREQ(app->GetCurrentPath(), file.c_str());
    ::DeleteFileW((exports + L"\\Before the move-prev.QX").c_str());
    ::RemoveDirectoryW(exports.c_str());
}

TEST_F(FrameDocWindow, ImportOffersTheConfigurationTypeWhereTheLastImportOrExportChoseItsFile)
{
    folders.text = L"in use";
    ASSERT_TRUE(doc->DoSave(file.c_str(), TRUE));
    const std::wstring exports = folder.File(L"Exports");
    ASSERT_TRUE(::CreateDirectoryW(exports.c_str(), nullptr));
    const std::wstring exported = exports + L"\\Exported.QX";

    qx::prompt::ScriptedResponder script;
    script.Then(IDCANCEL).Then(IDOK, exported).Then(IDCANCEL);
    frame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
    Pump();
    frame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    const auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].kind, qx::prompt::Kind::OpenFile);
    EXPECT_EQ(asked[0].text, L"Import configuration");
    EXPECT_EQ(asked[0].choices, ConfigurationFileTypes());
    // First in the product's folder (the folder of the file in use), then where the export went.
    EXPECT_EQ(asked[0].id, file.substr(0, file.rfind(L'\\') + 1));
    EXPECT_EQ(asked[2].kind, qx::prompt::Kind::OpenFile);
    EXPECT_EQ(asked[2].id, exports + L"\\");
    EXPECT_STREQ(app->GetCurrentPath(), file.c_str());
    ::DeleteFileW(exported.c_str());
    ::RemoveDirectoryW(exports.c_str());
}
