// The "Password", "UserList" and "Options" sections of the protection file.
#include "app/config/QXTree.h"
#include "app/frame/OptionsSection.h"
#include "app/frame/PasswordSection.h"
#include "app/frame/UserListSection.h"
#include "platform/classlib/Exceptions.h"
#include "platform/core/Options.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

KEY_PW_DATA_EX MasterData(const wchar_t* password)
{
    KEY_PW_DATA_EX data = {};
    EXPECT_TRUE(qx::core::CreateKeyBlock(&data.kpwd));
    wcsncpy(data.password, password, kMaxMasterPasswordChars);
    return data;
}

bool SameBlock(const KPWD& a, const KPWD& b)
{
    return std::memcmp(a.data, b.data, sizeof a.data) == 0;
}

// The cause of the format exception that body throws, or -1 when it throws none.
int FormatCause(const std::function<void()>& body)
{
    try {
        body();
    } catch (CException* e) {
        const auto* archive = dynamic_cast<CArchiveException*>(e);
        const int cause = archive ? archive->m_cause : -2;
        e->Delete();
        return cause;
    }
    return -1;
}

} // namespace

TEST(FramePasswordSection, SamePasswordLoadsWithoutAQuestion)
{
    const KEY_PW_DATA_EX master = MasterData(L"master one");
    QXTree tree;
    AddConfigRoot(&tree);
    KPWD written = {};
    ASSERT_TRUE(WriteKeyBlockSection(&tree, master, written));
    EXPECT_TRUE(SameBlock(written, master.kpwd));

    // What is stored is not the plain block.
    KPWD stored = {};
    ASSERT_TRUE(ReadKeyBlockData(FindPasswordSection(GetConfigRoot(&tree)), stored.data));
    EXPECT_FALSE(SameBlock(stored, master.kpwd));

    qx::prompt::ScriptedResponder script;
    KPWD read = {};
    EXPECT_TRUE(ReadKeyBlockSection(nullptr, &tree, master, read));
    EXPECT_TRUE(SameBlock(read, master.kpwd));
    EXPECT_TRUE(script.Asked().empty());
}

TEST(FramePasswordSection, SavedUnderAnotherPassword)
{
    const KEY_PW_DATA_EX saver = MasterData(L"old master");
    const KEY_PW_DATA_EX current = MasterData(L"new master");
    QXTree tree;
    AddConfigRoot(&tree);
    KPWD ignored;
    ASSERT_TRUE(WriteKeyBlockSection(&tree, saver, ignored));

    struct Step {
        int result;
        const wchar_t* password = nullptr;
    };
    struct Case {
        const char* name;
        std::vector<Step> answers;
        BOOL result;
        bool zeroBlock;   // else the saver's plain block
    };
    const Case cases[] = {
        {"Yes, then the right password", {{IDYES}, {IDOK, L"old master"}}, TRUE, false},
        {"Yes, a wrong password, then the right one",
         {{IDYES}, {IDOK, L"guess"}, {IDOK}, {IDOK, L"old master"}}, TRUE, false},
        {"Yes, then giving up", {{IDYES}, {IDCANCEL}}, FALSE, false},
        {"No: on without the key", {{IDNO}}, TRUE, true},
        {"Cancel: the load stops", {{IDCANCEL}}, FALSE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qx::prompt::ScriptedResponder script;
        for (const Step& step : c.answers)
            script.Then(step.result, step.password ? std::wstring(step.password) : std::wstring());
        KEY_PW_DATA_EX master = current;
        KPWD read = {};
        EXPECT_EQ(ReadKeyBlockSection(nullptr, &tree, master, read), c.result);
        EXPECT_EQ(script.Unexpected(), 0u);
        EXPECT_EQ(script.Pending(), 0u);
        const auto asked = script.Asked();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0].id, L"42298");
        EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
        if (c.result) {
            KPWD zero = {};
            EXPECT_TRUE(SameBlock(read, c.zeroBlock ? zero : saver.kpwd));
        }
        // The application's master-password data is never changed.
        EXPECT_EQ(std::memcmp(&master, &current, sizeof master), 0);
    }
}

TEST(FramePasswordSection, SavedWithoutAMasterPasswordLoadsUnderTheOneSetSince)
{
    // A console whose first questions were cancelled saves with all-zero master data.
    const KEY_PW_DATA_EX none = {};
    QXTree tree;
    AddConfigRoot(&tree);
    KPWD ignored;
    ASSERT_TRUE(WriteKeyBlockSection(&tree, none, ignored));

    qx::prompt::ScriptedResponder script;
    const KEY_PW_DATA_EX current = MasterData(L"set later");
    KPWD read = {1};
    bool savedWithoutPassword = false;
    EXPECT_TRUE(ReadKeyBlockSection(nullptr, &tree, current, read, &savedWithoutPassword));
    EXPECT_TRUE(script.Asked().empty()) << "not a file of another password";
    EXPECT_TRUE(SameBlock(read, none.kpwd));
    EXPECT_TRUE(savedWithoutPassword) << "to be saved again under the password set since";

    // Read without a master password as it was saved: nothing to save again.
    EXPECT_TRUE(ReadKeyBlockSection(nullptr, &tree, none, read, &savedWithoutPassword));
    EXPECT_FALSE(savedWithoutPassword);
    EXPECT_TRUE(script.Asked().empty());
}

TEST(FramePasswordSection, MissingOrMalformed)
{
    const KEY_PW_DATA_EX master = MasterData(L"pw");
    KPWD read = {};
    {
        QXTree noRoot;
        EXPECT_EQ(FormatCause([&] { ReadKeyBlockSection(nullptr, &noRoot, master, read); }),
                  CArchiveException::badIndex);
    }
    {
        QXTree noSection;
        AddConfigRoot(&noSection);
        EXPECT_FALSE(ReadKeyBlockSection(nullptr, &noSection, master, read));
    }
    {
        QXTree shortBlock;
        XmlTree* section = AddPasswordSection(AddConfigRoot(&shortBlock));
        const BYTE bytes[64] = {1, 2, 3};
        QXTree::AddHexData(section, L"Data", bytes, 64);
        EXPECT_FALSE(ReadKeyBlockSection(nullptr, &shortBlock, master, read));
    }
}

TEST(FrameUserListSection, WrittenInOrderAndReadBack)
{
    QXTree tree;
    AddConfigRoot(&tree);
    WriteUserListRecords(&tree, {{1, L"alice"}, {2, L"DOMAIN\\bob"}, {3, L"Sales Team"}});

    XmlTree* section = FindUserListSection(GetConfigRoot(&tree));
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->GetCount(), 3);
    const XmlTreeItem* second = section->GetItemAt(section->FindIndex(1));
    EXPECT_STREQ(second->GetName(), L"User");
    EXPECT_EQ(second->GetAttribInt(L"ID"), 2);

    const auto users = ReadUserListRecords(&tree);
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[1].id, 2);
    EXPECT_EQ(users[1].name, L"DOMAIN\\bob");
    EXPECT_EQ(users[2].name, L"Sales Team");

    QXTree empty;
    AddConfigRoot(&empty);
    WriteUserListRecords(&empty, {});
    EXPECT_NE(FindUserListSection(GetConfigRoot(&empty)), nullptr);
    EXPECT_TRUE(ReadUserListRecords(&empty).empty());
}

TEST(FrameUserListSection, IdsOtherThanOneToNAreMalformed)
{
    const std::vector<std::vector<int>> malformed = {{2}, {1, 3}, {1, 1}, {2, 1}, {0}, {65537}, {-1}};
    for (const auto& ids : malformed) {
        SCOPED_TRACE(testing::PrintToString(ids));
        QXTree tree;
        XmlTree* section = AddUserListSection(AddConfigRoot(&tree));
        for (int id : ids)
            QXTree::AddUser(section, id, L"someone");
        EXPECT_EQ(FormatCause([&] { ReadUserListRecords(&tree); }), CArchiveException::badIndex);
    }
    QXTree noRoot;
    EXPECT_EQ(FormatCause([&] { ReadUserListRecords(&noRoot); }), CArchiveException::badIndex);
    QXTree noSection;
    AddConfigRoot(&noSection);
    EXPECT_TRUE(ReadUserListRecords(&noSection).empty());
}

TEST(FrameOptionsSection, RoundTripAndTheOneTimeSafeModeMove)
{
    AppOpts2 saved;
    saved.Set(kProtOptHotKey | kProtOptEventLog, TRUE);
    saved.Set(kProtOptSafeMode, FALSE);
    saved.purgeHours = 7;
    QXTree tree;
    AddConfigRoot(&tree);
    WriteOptionsSectionFrom(&tree, saved);

    // First load on this computer: the safe-mode option comes from its earlier place.
    AppOpts ui;
    ui.Set(kAppOptSafeModeMoved, FALSE);
    ui.Set(kAppOptOldSafeMode, TRUE);
    AppOpts2 loaded;
    EXPECT_TRUE(ReadOptionsSectionInto(&tree, loaded, ui));
    EXPECT_TRUE(loaded.IsOn(kProtOptHotKey | kProtOptEventLog));
    EXPECT_EQ(loaded.purgeHours, 7);
    EXPECT_TRUE(loaded.IsOn(kProtOptSafeMode));
    EXPECT_TRUE(ui.IsOn(kAppOptSafeModeMoved));

    // Never again once it has been done.
    AppOpts2 again;
    EXPECT_TRUE(ReadOptionsSectionInto(&tree, again, ui));
    EXPECT_FALSE(again.IsOn(kProtOptSafeMode));
}

TEST(FrameOptionsSection, FirstChildNotDataKeepsTheResetValues)
{
    QXTree tree;
    XmlTree* section = AddOptionsSection(AddConfigRoot(&tree));
    section->AddItem(L"Other", L"Options=FFFFFFFF;HotKey=1,1;PurgeHours=3;TempKey=1");
    AppOpts ui;
    ui.Set(kAppOptSafeModeMoved, TRUE);
    AppOpts2 loaded;
    loaded.purgeHours = 99;
    EXPECT_TRUE(ReadOptionsSectionInto(&tree, loaded, ui));
    AppOpts2 fresh;
    fresh.Reset();
    EXPECT_EQ(loaded.GetAll(), fresh.GetAll());
    EXPECT_EQ(loaded.purgeHours, 24);
}
