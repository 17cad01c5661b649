// The trusted view in the console: its sections, its rows, and its commands answered through
// the prompt layer.
#include <gtest/gtest.h>
#include <sddl.h>

#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/frame/PaneViews.h"
#include "platform/classlib/Collections.h"
#include "platform/core/XmlTree.h"
#include "platform/prompt/Prompt.h"
#include "res/resource.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/options/AdminViewOptions.h"
#include "views/trusted/AdminViewTrusted.h"
#include "views/trusted/ExplorerSelect.h"
#include "views/trusted/TrustedAccountName.h"
#include "views/trusted/TrustedDefaults.h"
#include "views/trusted/TrustedListRow.h"

namespace {

using qx::prompt::Answer;
using qx::prompt::ScriptedResponder;

void Fill(CStringList& list, const std::vector<std::wstring>& texts)
{
    list.RemoveAll();
    for (const std::wstring& text : texts)
        list.AddTail(text.c_str());
}

class TrustedView : public viewtest::ConsoleFixture
{
protected:
    void SetUp() override
    {
        UseTrustedPane(true);
        SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
        ConsoleFixture::SetUp();
        // The pane is made by its first show.
        g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_TRUSTED);
        Pump();
        trusted = g_pViewTrusted;
        ASSERT_NE(trusted, nullptr);
        ASSERT_NE(trusted->GetList().GetSafeHwnd(), nullptr);
        frame = g_pMainFrame;
    }
    void TearDown() override
    {
        ConsoleFixture::TearDown();
        UseTrustedPane(false);
        SetPaneViewClass(kPaneOptions, nullptr);
    }

    // The rows' texts, joined by "|".
    std::wstring RowTexts()
    {
        std::wstring texts;
        CHTMLListCtrl& list = trusted->GetList();
        for (int index = 0; index < list.GetItemCount(); ++index)
            texts += (index ? L"|" : L"") + std::wstring(list.GetItemText(index).GetString());
        return texts;
    }
    // Starts from the given lists, shown, unmodified.
    void Show(const std::vector<std::wstring>& users, const std::vector<std::wstring>& programs)
    {
        Fill(frame->trustedUsers, users);
        Fill(frame->trustedPrograms, programs);
        trusted->ShowLists();
        g_pDocument->SetModifiedFlag(FALSE);
    }
    void Select(int index)
    {
        ASSERT_TRUE(trusted->GetList().SetCurSel(index));
    }
    void Command(UINT id)
    {
        trusted->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    bool Modified() { return g_pDocument->IsModified() != FALSE; }

    CAdminViewTrusted* trusted = nullptr;
    CMainFrame* frame = nullptr;
};

}  // namespace

TEST_F(TrustedView, ANewConfigurationShowsTheDefaultsUsersFirstEachWithItsMark)
{
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), (std::vector<std::wstring>{L"SYSTEM", L"LOCALSERVICE", L"NETWORKSERVICE"}));
    CStringList defaults;
    SetDefaultTrustedPrograms(defaults);
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), viewtest::ListTexts(defaults));

    Show({L"SYSTEM", L"CORP\\ann"}, {L"C:\\Tools\\b.exe", L"C:\\Tools\\A.exe"});
    EXPECT_EQ(RowTexts(), L"User: CORP\\ann|User: SYSTEM|C:\\Tools\\A.exe|C:\\Tools\\b.exe");
    EXPECT_EQ(trusted->GetList().GetItemImage(0), 1);
    EXPECT_EQ(trusted->GetList().GetItemImage(3), 2);
}

TEST_F(TrustedView, TheSectionsRoundTripAndTheNotListedFlagIsAlwaysWrittenAsZero)
{
    XmlTree file;
    XmlTree* root = AddConfigRoot(&file);
    CStringList users;
    Fill(users, {L"zed", L"ALICE", L"alice"});
    CStringList programs;
    Fill(programs, {L"C:\\b.exe", L"C:\\a.exe", L"C:\\B.EXE"});
    QXTree::AddTrustedUsers(root, users);
    QXTree::AddTrustedPrograms(root, programs, 1);

    frame->trustedNotListed = 1;
    trusted->LoadFromTree(&file);
    // Each name shown once; the frame's lists keep the file as it was until the next change.
    EXPECT_EQ(RowTexts(), L"User: ALICE|User: zed|C:\\a.exe|C:\\b.exe");
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), (std::vector<std::wstring>{L"zed", L"ALICE", L"alice"}));
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), (std::vector<std::wstring>{L"C:\\b.exe", L"C:\\a.exe", L"C:\\B.EXE"}));
    EXPECT_EQ(frame->trustedNotListed, 0);

    XmlTree saved;
    trusted->SaveToTree(&saved);
    // The saved tree has no root of its own: the document adds it first, as here.
    XmlTree again;
    XmlTree* savedRoot = AddConfigRoot(&again);
    trusted->SaveToTree(&again);
    CStringList readUsers;
    CStringList readPrograms;
    int notListed = -1;
    ASSERT_NE(QXTree::ReadTrustedUsers(savedRoot, readUsers), nullptr);
    ASSERT_NE(QXTree::ReadTrustedPrograms(savedRoot, readPrograms, &notListed), nullptr);
    EXPECT_EQ(viewtest::ListTexts(readUsers), viewtest::ListTexts(users));
    EXPECT_EQ(viewtest::ListTexts(readPrograms), viewtest::ListTexts(programs));
    EXPECT_EQ(notListed, 0);
}

TEST_F(TrustedView, AConfigurationWithoutTheUsersSectionTrustsNoUser)
{
    Show({L"SYSTEM", L"CORP\\ann"}, {});
    XmlTree file;
    XmlTree* root = AddConfigRoot(&file);
    CStringList programs;
    Fill(programs, {L"C:\\a.exe"});
    QXTree::AddTrustedPrograms(root, programs, 0);

    trusted->LoadFromTree(&file);
    EXPECT_TRUE(frame->trustedUsers.IsEmpty());
    EXPECT_EQ(RowTexts(), L"C:\\a.exe");
}

TEST_F(TrustedView, TheFolderTreeResetPutsBackTheDefaultPrograms)
{
    frame->trustedPrograms.AddTail(L"C:\\custom.exe");
    frame->trustedNotListed = 1;
    view->ResetFolderTree(FALSE);
    CStringList defaults;
    SetDefaultTrustedPrograms(defaults);
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), viewtest::ListTexts(defaults));
    EXPECT_EQ(frame->trustedNotListed, 0);
}

TEST_F(TrustedView, AddingByTypingInsertsInOrderAndANameListedAlreadyIsSelected)
{
    Show({L"Bob"}, {L"app.exe"});
    {
        ScriptedResponder script;
        // "Zip.exe" names no file here: added once the question is answered Yes.
        script.Then(IDOK, L"alice").Then(IDOK, L"Zip.exe").Then(IDYES).Then(IDCANCEL);
        Command(ID_TRUSTED_ADD_LOCAL_USER);
        Command(ID_TRUSTED_ADD_PROGRAM_FILE);
        Command(ID_TRUSTED_ADD_LOCAL_USER);
        ASSERT_EQ(script.Asked().size(), 4u);
        EXPECT_EQ(script.Asked()[0].id, L"DoEditLine");
        EXPECT_EQ(script.Asked()[0].caption, L"Trusted");
        EXPECT_EQ(script.Asked()[0].text, L"Add a trusted local user:");
        EXPECT_EQ(script.Asked()[1].text, L"Add a trusted program file:");
    }
    EXPECT_EQ(RowTexts(), L"User: alice|User: Bob|app.exe|Zip.exe");
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), (std::vector<std::wstring>{L"alice", L"Bob"}));
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), (std::vector<std::wstring>{L"app.exe", L"Zip.exe"}));
    EXPECT_TRUE(Modified());

    g_pDocument->SetModifiedFlag(FALSE);
    {
        ScriptedResponder script;
        script.Then(IDOK, L"BOB");
        Command(ID_TRUSTED_ADD_LOCAL_USER);
    }
    EXPECT_EQ(trusted->GetList().GetCurSel(), 1);
    EXPECT_EQ(RowTexts(), L"User: alice|User: Bob|app.exe|Zip.exe");
    EXPECT_TRUE(Modified());
}

TEST_F(TrustedView, ATypedProgramThisComputerLacksIsAddedOnlyWhenConfirmed)
{
    viewtest::ScratchFolder scratch;
    const std::wstring present = scratch.MakeFile(L"tool.exe");
    Show({}, {});
    struct Case
    {
        const char* what;
        std::wstring typed;
        bool asked;
        int answer;
        const wchar_t* rows;
    };
    const Case cases[] = {
        {"a missing file, refused", L"C:\\nope\\x.exe", true, IDNO, L""},
        {"a missing file, confirmed", L"C:\\nope\\x.exe", true, IDYES, L"C:\\nope\\x.exe"},
        {"a file that exists", present, false, 0, nullptr},
        {"a mask", L"C:\\Tools\\*.exe", false, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        Show({}, {});
        ScriptedResponder script;
        script.Then(IDOK, c.typed);
        if (c.asked)
            script.Then(c.answer);
        Command(ID_TRUSTED_ADD_PROGRAM_FILE);
        ASSERT_EQ(script.Asked().size(), c.asked ? 2u : 1u) << c.what;
        if (c.asked)
        {
            // The protection wizard's question, from the language table.
            EXPECT_EQ(script.Asked()[1].id, L"-46") << c.what;
            EXPECT_EQ(script.Asked()[1].text, L"The path '" + c.typed +
                                                  L"' does not exist on this computer.\n\nAdd it to the list anyway?")
                << c.what;
        }
        EXPECT_EQ(RowTexts(), c.rows != nullptr ? std::wstring(c.rows) : c.typed) << c.what;
        EXPECT_EQ(Modified(), !RowTexts().empty()) << c.what;
    }
}

TEST_F(TrustedView, ADroppedProgramIsAdded)
{
    Show({}, {L"C:\\b.exe"});
    trusted->AddProgram(L"C:\\a.exe");
    EXPECT_EQ(RowTexts(), L"C:\\a.exe|C:\\b.exe");
    EXPECT_EQ(trusted->GetList().GetCurSel(), 0);
    EXPECT_TRUE(Modified());
}

TEST_F(TrustedView, ModifyMovesTheRowToItsPlaceAndRefusesANameListedAlready)
{
    Show({L"ann", L"bob"}, {L"C:\\a.exe", L"C:\\m.exe"});
    Select(0);
    {
        ScriptedResponder script;
        script.Then(IDOK, L"zoe");
        Command(ID_TRUSTED_MODIFY);
        EXPECT_EQ(script.Asked().at(0).text, L"&Modify selected");
    }
    EXPECT_EQ(RowTexts(), L"User: bob|User: zoe|C:\\a.exe|C:\\m.exe");
    EXPECT_EQ(trusted->GetList().GetCurSel(), 1);
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), (std::vector<std::wstring>{L"bob", L"zoe"}));
    EXPECT_TRUE(Modified());

    g_pDocument->SetModifiedFlag(FALSE);
    Select(3);
    {
        ScriptedResponder script;
        script.Then(IDOK, L"c:\\A.EXE").Then(IDOK);
        Command(ID_TRUSTED_MODIFY);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].id, std::to_wstring(IDS_TRUSTED_ALREADY_LISTED));
        EXPECT_NE(script.Asked()[1].text.find(L"c:\\A.EXE"), std::wstring::npos);
    }
    EXPECT_EQ(RowTexts(), L"User: bob|User: zoe|C:\\a.exe|C:\\m.exe");
    EXPECT_FALSE(Modified());

    // A change of case alone is no duplicate of itself.
    Select(2);
    {
        ScriptedResponder script;
        script.Then(IDOK, L"C:\\A.exe");
        Command(ID_TRUSTED_MODIFY);
    }
    EXPECT_EQ(RowTexts(), L"User: bob|User: zoe|C:\\A.exe|C:\\m.exe");
    EXPECT_TRUE(Modified());
}

TEST_F(TrustedView, NamesLongerThanTheEditorHoldsStayWholeThroughChangesOfTheList)
{
    const std::wstring user = L"OFFICE\\" + std::wstring(280, L'u');
    const std::wstring mask = L"*" + std::wstring(280, L'm') + L".exe";
    Show({user}, {mask});
    trusted->AddProgram(L"C:\\a.exe");
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), std::vector<std::wstring>{user});
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), (std::vector<std::wstring>{mask, L"C:\\a.exe"}));

    // Given back as the editor showed it, the long name is unchanged.
    g_pDocument->SetModifiedFlag(FALSE);
    Select(1);
    ASSERT_EQ(std::wstring(trusted->GetList().GetItemText(1).GetString()), mask);
    {
        ScriptedResponder script;
        script.Then(IDOK);
        Command(ID_TRUSTED_MODIFY);
    }
    EXPECT_FALSE(Modified());
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), (std::vector<std::wstring>{mask, L"C:\\a.exe"}));
}

TEST_F(TrustedView, RemoveRemoveAllAndResetAskFirst)
{
    Show({L"ann"}, {L"C:\\a.exe", L"C:\\b.exe"});
    Select(1);
    {
        ScriptedResponder script;
        script.Then(IDNO).Then(IDYES);
        Command(ID_TRUSTED_REMOVE);
        EXPECT_EQ(RowTexts(), L"User: ann|C:\\a.exe|C:\\b.exe");
        EXPECT_FALSE(Modified());
        Command(ID_TRUSTED_REMOVE);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].text, L"Are you sure you want to remove 'C:\\a.exe' from the list?");
    }
    EXPECT_EQ(RowTexts(), L"User: ann|C:\\b.exe");
    EXPECT_EQ(trusted->GetList().GetCurSel(), -1);
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), (std::vector<std::wstring>{L"C:\\b.exe"}));
    EXPECT_TRUE(Modified());

    {
        ScriptedResponder script;
        script.Then(IDYES);
        Command(ID_TRUSTED_REMOVE_ALL);
        Command(ID_TRUSTED_REMOVE_ALL);   // nothing left: not asked again
        EXPECT_EQ(script.Asked().size(), 1u);
    }
    EXPECT_EQ(RowTexts(), L"");
    EXPECT_TRUE(frame->trustedUsers.IsEmpty());

    frame->trustedNotListed = 1;
    {
        ScriptedResponder script;
        script.Then(IDYES);
        Command(ID_TRUSTED_RESET);
        EXPECT_EQ(script.Asked().at(0).id, L"42309");
    }
    CStringList defaults;
    SetDefaultTrustedPrograms(defaults);
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), (std::vector<std::wstring>{L"LOCALSERVICE", L"NETWORKSERVICE", L"SYSTEM"}));
    EXPECT_EQ(frame->trustedPrograms.GetCount(), defaults.GetCount());
    EXPECT_EQ(frame->trustedNotListed, 1);
}

TEST_F(TrustedView, PickedUsersAreAddedOnceAndAPathOfAnUnknownFormIsRefused)
{
    Show({L"CORP\\ann"}, {});
    const std::wstring self = ThisComputerName();
    const std::wstring picked = L"User|WinNT://WORKGROUP/OTHERPC/Ann|Ann\n"
                                L"User|WinNT://" + self + L"/bob|bob\n"
                                L"Group|WinNT://CORP/Staff|Staff\n"
                                L"User|WinNT://CORP/ann|ann\n"
                                L"User|LDAP://CN=Eve,DC=corp|Eve\n"
                                L"User|WinNT://WORKGROUP/OTHERPC/Ann|Ann";
    {
        ScriptedResponder script;
        script.Then(IDOK, picked).Then(IDOK);
        Command(ID_TRUSTED_ADD_DOMAIN_USER);
        ASSERT_EQ(script.Asked().size(), 2u);
        EXPECT_EQ(script.Asked()[1].id, std::to_wstring(IDS_TRUSTED_ACCOUNT_REFUSED));
        EXPECT_NE(script.Asked()[1].text.find(L"LDAP://CN=Eve,DC=corp"), std::wstring::npos);
    }
    EXPECT_EQ(RowTexts(), L"User: bob|User: CORP\\ann|User: OTHERPC\\Ann");
    EXPECT_EQ(trusted->GetList().GetCurSel(), 0);   // bob, the last one added
    EXPECT_TRUE(Modified());
}

// The SID of the account the test runs as, in its string form.
std::wstring OwnSidText()
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return L"";
    BYTE buffer[256] = {};
    DWORD size = 0;
    std::wstring text;
    wchar_t* sid = nullptr;
    if (::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
        ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid))
    {
        text = sid;
        ::LocalFree(sid);
    }
    ::CloseHandle(token);
    return text;
}

TEST_F(TrustedView, APickWithADirectoryPathIsAddedByItsSidAndOneThatCannotBeToldIsRefused)
{
    Show({}, {});
    wchar_t user[256] = {};
    DWORD userSize = 256;
    ASSERT_TRUE(::GetUserNameW(user, &userSize));
    const std::wstring own = OwnSidText();
    ASSERT_FALSE(own.empty());
    const std::wstring picked = L"User|LDAP://CN=Me,CN=Users,DC=corp,DC=example|Me|" + own + L"\n"
                                L"User|LDAP://CN=System,DC=corp|System|S-1-5-18\n"
                                L"User|LDAP://CN=Ghost,DC=corp|Ghost|S-1-5-21-1-2-3-4444\n"
                                L"User|LDAP://CN=Eve,DC=corp|Eve";
    ScriptedResponder script;
    script.Then(IDOK, picked).Then(IDOK).Then(IDOK);
    Command(ID_TRUSTED_ADD_DOMAIN_USER);
    ASSERT_EQ(script.Asked().size(), 3u) << "the picker, then a refusal for each account not told";
    EXPECT_NE(script.Asked()[1].text.find(L"LDAP://CN=Ghost,DC=corp"), std::wstring::npos);
    EXPECT_NE(script.Asked()[2].text.find(L"LDAP://CN=Eve,DC=corp"), std::wstring::npos);
    // This computer's own account is its bare name; the system's is named with its authority.
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers).size(), 2u);
    EXPECT_GE(trusted->FindEntry(user, TRUE), 0) << testing::PrintToString(RowTexts());
    EXPECT_GE(trusted->FindEntry(L"NT AUTHORITY\\SYSTEM", TRUE), 0) << testing::PrintToString(RowTexts());
    EXPECT_TRUE(Modified());
}

TEST_F(TrustedView, OpenFileLocationTellsOfAMaskOrAMissingFile)
{
    Show({}, {L"C:\\Program Files\\Windows Defender*", L"C:\\gone\\x.exe"});
    for (int row : {0, 1})
    {
        Select(row);
        ScriptedResponder script;
        script.Then(IDOK);
        Command(ID_TRUSTED_OPEN_LOCATION);
        ASSERT_EQ(script.Asked().size(), 1u);
        EXPECT_EQ(script.Asked()[0].id, L"50165");
        EXPECT_EQ(script.Asked()[0].style & MB_ICONINFORMATION, static_cast<UINT>(MB_ICONINFORMATION));
    }
    EXPECT_EQ(ExplorerSelectParameters(L"C:\\My Tools\\a,b.exe"), L"/select,\"C:\\My Tools\\a,b.exe\"");
    EXPECT_EQ(ExplorerSelectParameters(L"C:\\x\" /root,C:\\"), L"/select,\"C:\\x /root,C:\\\"");
}

TEST_F(TrustedView, TheContextMenuOffersWhatTheRowUnderThePointerAllows)
{
    Show({L"ann"}, {L"C:\\a.exe"});
    struct Case
    {
        int row;
        std::vector<std::wstring> items;
    };
    const Case cases[] = {
        {1, {L"&Modify selected", L"Open file location...", L"Add a trusted &local user...",
             L"Add a trusted &domain user...", L"Add a trusted program &file...", L"Add a trusted program &task...",
             L"&Remove selected...", L"Remove &all...", L"Re&set the trusted list..."}},
        {0, {L"&Modify selected", L"Add a trusted &local user...", L"Add a trusted &domain user...",
             L"Add a trusted program &file...", L"Add a trusted program &task...", L"&Remove selected...",
             L"Remove &all...", L"Re&set the trusted list..."}},
        {-1, {L"Add a trusted &local user...", L"Add a trusted &domain user...", L"Add a trusted program &file...",
              L"Add a trusted program &task...", L"Remove &all...", L"Re&set the trusted list..."}},
    };
    for (const Case& c : cases)
    {
        HTMLLIST_NOTIFY notify = {};
        notify.hdr.hwndFrom = trusted->GetList().GetSafeHwnd();
        notify.hdr.idFrom = CAdminViewTrusted::kListId;
        notify.hdr.code = HTMLLIST_RBUTTONUP;
        notify.pItem = trusted->GetList().FindItem(c.row);
        ScriptedResponder script;
        script.Then(0);
        trusted->SendMessage(WM_NOTIFY, CAdminViewTrusted::kListId, reinterpret_cast<LPARAM>(&notify));
        ASSERT_EQ(script.Asked().size(), 1u);
        std::vector<std::wstring> items = script.Asked()[0].choices;
        // The submenu's own caption may or may not be listed among the choices.
        std::erase(items, std::wstring(L"Add to the list:"));
        EXPECT_EQ(items, c.items) << "row " << c.row;
    }
}

TEST_F(TrustedView, SelectingARowChangesNothing)
{
    Show({L"ann"}, {L"C:\\a.exe"});
    Select(1);
    Select(0);
    EXPECT_FALSE(Modified());
}

TEST_F(TrustedView, TheUserBarMarksATrustedUser)
{
    Show({}, {});
    frame->trustedUsers.AddTail(L"ann");
    EXPECT_TRUE(frame->IsTrustedUser(L"ANN"));
    trusted->ShowLists();
    EXPECT_EQ(RowTexts(), L"User: ann");
}

namespace {

// A console whose trusted pane was never shown: the main frame's lists are the only copy.
class TrustedFirstShow : public viewtest::ConsoleFixture
{
protected:
    void SetUp() override
    {
        UseTrustedPane(true);
        ConsoleFixture::SetUp();
        frame = g_pMainFrame;
    }
    void TearDown() override
    {
        ConsoleFixture::TearDown();
        UseTrustedPane(false);
    }

    CMainFrame* frame = nullptr;
    viewtest::ScratchFolder scratch;
};

}  // namespace

// A file opened and saved while the pane was never made keeps its trusted lists as the file has
// them (the compile reads them there); the pane that the menu first shows lists them, and a new
// configuration gives the defaults back without it.
TEST_F(TrustedFirstShow, TheListsOfAFileGoThroughTheSaveAndAreShownByTheFirstShow)
{
    ASSERT_EQ(g_pViewTrusted, nullptr);
    g_pMainFrame->skipCompile = 1;
    Fill(frame->trustedUsers, {L"zed", L"CORP\\ann"});
    Fill(frame->trustedPrograms, {L"C:\\Tools\\b.exe", L"C:\\Tools\\A.exe"});
    const std::wstring file = scratch.Sub(L"Quorvex.QX");
    ASSERT_TRUE(g_pDocument->OnSaveDocument(file.c_str()));
    Pump();

    frame->trustedUsers.RemoveAll();
    frame->trustedPrograms.RemoveAll();
    ASSERT_TRUE(g_pDocument->OnOpenDocument(file.c_str()));
    Pump();
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), (std::vector<std::wstring>{L"zed", L"CORP\\ann"}));
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), (std::vector<std::wstring>{L"C:\\Tools\\b.exe", L"C:\\Tools\\A.exe"}));
    EXPECT_EQ(g_pViewTrusted, nullptr) << "a load makes no pane";

    g_pMainFrame->SendMessage(WM_COMMAND, ID_VIEW_TRUSTED);
    Pump();
    ASSERT_NE(g_pViewTrusted, nullptr);
    EXPECT_EQ(g_pMainFrame->GetActiveView(), g_pViewTrusted);
    std::wstring rows;
    CHTMLListCtrl& list = g_pViewTrusted->GetList();
    for (int index = 0; index < list.GetItemCount(); ++index)
        rows += (index ? L"|" : L"") + std::wstring(list.GetItemText(index).GetString());
    EXPECT_EQ(rows, L"User: CORP\\ann|User: zed|C:\\Tools\\A.exe|C:\\Tools\\b.exe");
}

TEST_F(TrustedFirstShow, ANewConfigurationGivesTheDefaultsWithoutThePane)
{
    frame->trustedUsers.RemoveAll();
    frame->trustedPrograms.RemoveAll();
    g_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    Pump();
    EXPECT_EQ(g_pViewTrusted, nullptr);
    EXPECT_EQ(viewtest::ListTexts(frame->trustedUsers), (std::vector<std::wstring>{L"SYSTEM", L"LOCALSERVICE", L"NETWORKSERVICE"}));
    CStringList defaults;
    SetDefaultTrustedPrograms(defaults);
    EXPECT_EQ(viewtest::ListTexts(frame->trustedPrograms), viewtest::ListTexts(defaults));
}
