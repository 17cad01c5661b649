// The rules of a level change, without windows: the clamp, the command table, the command state,
// and the order of the checks with the tree's side recorded and the questions scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/levels/LevelRules.h"
#include "app/records/FilterItemData.h"
#include "app/records/FolderItemData.h"
#include "platform/core/Advisor.h"
#include "platform/prompt/Prompt.h"

namespace {

using qx::prompt::ScriptedResponder;

constexpr WORD kUser = 3;

TEST(ClampLevel, TableOfRequests)
{
    struct Case
    {
        const char* what;
        int kind;
        bool file;
        BYTE maxAccess, maxVisibility;  // 0: no limit
        BYTE ownAccess, ownVisibility;
        BYTE level;
        int toggle;
        BYTE expected;
    };
    const Case cases[] = {
        {"visibility empty on a folder", kLevelVisibility, false, 0, 0, 0, 0, 2, 0, 2},
        {"visibility empty on a file is hidden", kLevelVisibility, true, 0, 0, 0, 0, 2, 0, 3},
        {"access read-only on a file stays", kLevelAccess, true, 0, 0, 0, 0, 2, 0, 2},
        {"above the maximum access", kLevelAccess, false, 2, 0, 0, 0, 3, 0, 2},
        {"above the maximum visibility", kLevelVisibility, false, 0, 2, 0, 0, 3, 0, 2},
        {"file empty then limited", kLevelVisibility, true, 0, 2, 0, 0, 2, 0, 2},
        {"toggle of the own level gives default", kLevelVisibility, false, 0, 0, 0, 3, 3, 1, 0},
        {"popup item keeps the own level", kLevelVisibility, false, 0, 0, 0, 3, 3, 0, 3},
        {"toggle of another level sets it", kLevelAccess, false, 0, 0, 2, 0, 3, 1, 3},
        {"toggle compares after clamping", kLevelVisibility, false, 0, 2, 0, 2, 3, 1, 0},
        {"toggle compares with the own, not the other kind", kLevelAccess, false, 0, 0, 0, 3, 3, 1, 3},
        {"default is never changed", kLevelAccess, false, 1, 1, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        FolderItemData record(L"Item", L"");
        if (c.file)
            record.SetKind(AttrItemData::kKindFile);
        record.SetLevels(kUser, c.ownAccess, c.ownVisibility);
        record.SetMaxLevels(c.maxAccess, c.maxVisibility);
        EXPECT_EQ(ClampLevel(kUser, record, c.kind, c.level, c.toggle), c.expected) << c.what;
    }
}

TEST(ClampLevel, ToggleComparesWithTheUsersOwnLevelNotTheDefaultEntry)
{
    FolderItemData record(L"Item", L"");
    record.SetLevels(0, 3, 0);  // the default entry: no access
    EXPECT_EQ(ClampLevel(kUser, record, kLevelAccess, 3, 1), 3) << "the user has no level of its own";
    EXPECT_EQ(ClampLevel(0, record, kLevelAccess, 3, 1), 0);
}

TEST(LevelCommands, TableOfIds)
{
    struct Case
    {
        UINT id;
        int kind;
        BYTE level;
        int toggle;
    };
    const Case cases[] = {
        {34001, kLevelVisibility, 0, 0}, {34003, kLevelVisibility, 1, 0}, {34005, kLevelVisibility, 2, 0},
        {34007, kLevelVisibility, 3, 0}, {34009, kLevelAccess, 0, 0},     {34011, kLevelAccess, 1, 0},
        {34013, kLevelAccess, 2, 0},     {34015, kLevelAccess, 3, 0},     {34017, kLevelVisibility, 1, 1},
        {34019, kLevelVisibility, 2, 1}, {34021, kLevelVisibility, 3, 1}, {34023, kLevelAccess, 1, 1},
        {34025, kLevelAccess, 2, 1},     {34027, kLevelAccess, 3, 1},
    };
    for (const Case& c : cases)
    {
        LevelCommand command;
        ASSERT_TRUE(GetLevelCommand(c.id, &command)) << c.id;
        EXPECT_EQ(command.kind, c.kind) << c.id;
        EXPECT_EQ(command.level, c.level) << c.id;
        EXPECT_EQ(command.toggle, c.toggle) << c.id;
        if (!c.toggle)
        {
            EXPECT_EQ(LevelMenuCommand(c.kind, c.level), c.id);
        }
    }
    for (UINT notACommand : {34000u, 34010u, 34016u, 34028u, 34029u})
        EXPECT_FALSE(GetLevelCommand(notACommand, nullptr)) << notACommand;
}

TEST(LevelCommands, StateChecksTheOwnLevelAndEnablesUpToTheMaximum)
{
    FolderItemData record(L"Item", L"");
    record.SetLevels(0, 3, 3);  // inherited by the user, not its own
    record.SetLevels(kUser, 2, 0);
    record.SetMaxLevels(2, 0);
    EXPECT_TRUE(GetLevelCommandState(kUser, record, kLevelAccess, 2).checked);
    EXPECT_FALSE(GetLevelCommandState(kUser, record, kLevelAccess, 3).checked);
    EXPECT_FALSE(GetLevelCommandState(kUser, record, kLevelAccess, 3).enabled) << "above the maximum";
    EXPECT_TRUE(GetLevelCommandState(kUser, record, kLevelAccess, 2).enabled);
    EXPECT_TRUE(GetLevelCommandState(kUser, record, kLevelVisibility, 0).checked);
    EXPECT_TRUE(GetLevelCommandState(kUser, record, kLevelVisibility, 3).enabled) << "no limit";
}

// The tree's side, recording each check it is asked and answering as told.
class RecordedChecks : public LevelTreeChecks
{
public:
    HTREEITEM root = reinterpret_cast<HTREEITEM>(1);
    BOOL canRestrict = TRUE;
    BOOL restrictAsksToClear = FALSE;
    BOOL sensitive = TRUE;
    BOOL noVisibleSubitems = TRUE;
    BOOL noHiddenAncestor = TRUE;
    std::vector<std::string> calls;
    FolderItemData* clearedRecord = nullptr;

    BOOL IsRootItem(HTREEITEM item) override
    {
        calls.push_back("root");
        return item == root;
    }
    BOOL CanRestrictItem(HTREEITEM, PendingClear* pending, SensitiveAnswers*) override
    {
        calls.push_back("restrict");
        if (canRestrict && restrictAsksToClear)
            pending->item = TRUE;
        return canRestrict;
    }
    BOOL CheckSensitiveFolders(HTREEITEM, BYTE value, int isVisibility, SensitiveAnswers*) override
    {
        calls.push_back("sensitive " + std::to_string(value) + (isVisibility ? " visibility" : " access"));
        return sensitive;
    }
    BOOL HasNoVisibleSubitems(HTREEITEM) override
    {
        calls.push_back("subitems");
        return noVisibleSubitems;
    }
    BOOL HasNoHiddenAncestor(HTREEITEM) override
    {
        calls.push_back("ancestor");
        return noHiddenAncestor;
    }
    void ClearPending(HTREEITEM, const PendingClear& pending) override
    {
        calls.push_back(pending.item ? "clear item" : "clear branch");
        if (clearedRecord != nullptr)
            clearedRecord->Reset();
    }
    void RefreshAfterChange(HTREEITEM item, WORD user) override
    {
        calls.push_back(std::string("refresh ") + (item != nullptr ? "branch" : "tree") + " for " +
                        std::to_string(user));
    }
};

class LevelChange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DlgAdvisor::Setup(L"QxLevelRulesTest", L"QXA", nullptr, nullptr, 504, 3023, 3022, 3027, 3025);
        DlgAdvisor::Reset();
    }
    void TearDown() override { DlgAdvisor::Reset(); }

    static std::vector<std::wstring> AskedIds(const ScriptedResponder& script)
    {
        std::vector<std::wstring> ids;
        for (const auto& question : script.Asked())
            ids.push_back(question.id);
        return ids;
    }

    RecordedChecks checks;
    HTREEITEM item = reinterpret_cast<HTREEITEM>(2);
    FolderItemData record{L"Data", L""};
};

using Calls = std::vector<std::string>;
using Ids = std::vector<std::wstring>;

TEST_F(LevelChange, ChecksRunInOrderForAHiddenFolder)
{
    checks.noVisibleSubitems = FALSE;
    ScriptedResponder script;
    script.Then(IDYES);
    EXPECT_TRUE(CanChangeLevelWith(&checks, nullptr, item, kUser, record, kLevelVisibility, 3, 0, nullptr));
    EXPECT_EQ(checks.calls, (Calls{"root", "restrict", "sensitive 3 visibility", "subitems"}));
    EXPECT_EQ(AskedIds(script), Ids{L"42184"});
}

TEST_F(LevelChange, RefusalsAndAnswersStopTheChange)
{
    struct Case
    {
        const char* what;
        HTREEITEM item;
        DWORD driveType;
        int kind;
        BYTE level;
        BOOL canRestrict, sensitive, noVisibleSubitems, noHiddenAncestor;
        int answer;  // 0: none expected
        const wchar_t* asked;
        BOOL allowed;
    };
    const HTREEITEM root = checks.root;
    const Case cases[] = {
        {"the computer", root, 0, kLevelAccess, 2, TRUE, TRUE, TRUE, TRUE, IDOK, L"42301", FALSE},
        {"a drive cannot be hidden", item, 3, kLevelVisibility, 3, TRUE, TRUE, TRUE, TRUE, IDOK, L"42300", FALSE},
        {"a drive may be empty", item, 3, kLevelVisibility, 2, TRUE, TRUE, TRUE, TRUE, 0, nullptr, TRUE},
        {"the tree refuses a restriction", item, 0, kLevelAccess, 3, FALSE, TRUE, TRUE, TRUE, 0, nullptr, FALSE},
        {"a sensitive folder refuses", item, 0, kLevelAccess, 1, TRUE, FALSE, TRUE, TRUE, 0, nullptr, FALSE},
        {"No to hiding visible subfolders", item, 0, kLevelVisibility, 3, TRUE, TRUE, FALSE, TRUE, IDNO, L"42184",
         FALSE},
        {"No to showing below a hidden parent", item, 0, kLevelVisibility, 1, TRUE, TRUE, TRUE, FALSE, IDNO,
         L"42185", FALSE},
        {"Yes to showing below a hidden parent", item, 0, kLevelVisibility, 2, TRUE, TRUE, TRUE, FALSE, IDYES,
         L"42185", TRUE},
        {"default visibility is never questioned", item, 0, kLevelVisibility, 0, FALSE, FALSE, FALSE, FALSE, 0,
         nullptr, TRUE},
        {"access asks no visibility question", item, 0, kLevelAccess, 3, TRUE, TRUE, FALSE, FALSE, 0, nullptr, TRUE},
    };
    for (const Case& c : cases)
    {
        RecordedChecks fresh;
        fresh.canRestrict = c.canRestrict;
        fresh.sensitive = c.sensitive;
        fresh.noVisibleSubitems = c.noVisibleSubitems;
        fresh.noHiddenAncestor = c.noHiddenAncestor;
        FolderItemData target(L"Target", L"");
        if (c.driveType != 0)
            target.SetDriveType(c.driveType);
        ScriptedResponder script;
        if (c.answer != 0)
            script.Then(c.answer);
        EXPECT_EQ(ChangeLevelWith(&fresh, nullptr, c.item, kUser, target, c.kind, c.level, 0, kUser), c.allowed)
            << c.what;
        EXPECT_EQ(AskedIds(script), c.asked != nullptr ? Ids{c.asked} : Ids{}) << c.what;
        BYTE access = 0;
        BYTE visibility = 0;
        target.GetLevels(kUser, &access, &visibility);
        if (!c.allowed)
        {
            EXPECT_TRUE(target.IsUnrestricted()) << c.what << ": a refused change stores nothing";
        }
        else
        {
            EXPECT_EQ(c.kind == kLevelAccess ? access : visibility, c.level) << c.what;
        }
    }
}

TEST_F(LevelChange, FilterRowPassesNoTreeCheckAndRefreshesTheWholeTree)
{
    FilterItemData filter;
    ScriptedResponder script;
    EXPECT_TRUE(ChangeLevelWith(&checks, nullptr, nullptr, kUser, filter, kLevelAccess, 3, 0, 0));
    EXPECT_EQ(checks.calls, (Calls{"refresh tree for 0"})) << "the frame's current user, not the changed one";
    EXPECT_TRUE(script.Asked().empty());
    BYTE access = 0;
    filter.GetLevels(kUser, &access, nullptr);
    EXPECT_EQ(access, 3);
}

// Clearing an own level through a toggle is no restriction: the tree is not asked whether the
// item may be restricted, and so no question about its passwords comes up.
TEST_F(LevelChange, ToggleThatClearsARestrictionNeedsNoPermission)
{
    record.SetLevels(kUser, 3, 0);
    checks.canRestrict = FALSE;  // it lies in a password-protected folder
    ScriptedResponder script;
    EXPECT_TRUE(ChangeLevelWith(&checks, nullptr, item, kUser, record, kLevelAccess, 3, 1, kUser));
    EXPECT_EQ(checks.calls, (Calls{"root", "refresh branch for 3"}));
    EXPECT_TRUE(record.IsUnrestricted());
}

TEST_F(LevelChange, ARequestClampedBelowRestrictionNeedsNoPermission)
{
    record.SetMaxLevels(1, 0);
    checks.canRestrict = FALSE;
    EXPECT_TRUE(ChangeLevelWith(&checks, nullptr, item, kUser, record, kLevelAccess, 3, 0, kUser));
    EXPECT_EQ(checks.calls, (Calls{"root", "sensitive 1 access", "refresh branch for 3"}));
}

// What the tree asked to clear is cleared only when the change goes through, and before the new
// level is stored, which keeps the user's level of the other kind.
TEST_F(LevelChange, PendingClearWaitsForTheLastCheck)
{
    record.passwords = std::make_unique<FolderPasswordList>();
    record.SetLevels(kUser, 2, 0);
    checks.restrictAsksToClear = TRUE;
    checks.clearedRecord = &record;
    checks.noVisibleSubitems = FALSE;
    {
        ScriptedResponder script;
        script.Then(IDNO);  // 42184
        EXPECT_FALSE(ChangeLevelWith(&checks, nullptr, item, kUser, record, kLevelVisibility, 3, 0, kUser));
        EXPECT_TRUE(record.HasPasswords()) << "refused after the tree's question: nothing cleared";
        EXPECT_EQ(std::count(checks.calls.begin(), checks.calls.end(), "clear item"), 0);
    }
    checks.calls.clear();
    {
        ScriptedResponder script;
        script.Then(IDYES);
        EXPECT_TRUE(ChangeLevelWith(&checks, nullptr, item, kUser, record, kLevelVisibility, 3, 0, kUser));
        EXPECT_EQ(checks.calls,
                  (Calls{"root", "restrict", "sensitive 3 visibility", "subitems", "clear item", "refresh branch for 3"}));
        EXPECT_FALSE(record.HasPasswords());
        BYTE access = 0;
        BYTE visibility = 0;
        record.GetLevels(kUser, &access, &visibility);
        EXPECT_EQ(access, 2);
        EXPECT_EQ(visibility, 3);
    }
}

}  // namespace
