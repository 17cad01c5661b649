// What the user manager's result does to the user list.
#include "app/frame/UserManagerPlan.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Users are named by letters; entry keys are 100 + the letter's place.
std::uintptr_t Key(wchar_t letter)
{
    return 100 + (letter - L'a');
}

// Follows the plan's renumbering on a table of per-user settings (id -> owner letter), as a view
// does, and reports the settings by owner after it: "owner:id" for every entry left.
std::wstring FollowRenumbering(const UserManagerPlan& plan, std::map<WORD, wchar_t> settings)
{
    for (WORD removed : plan.removed)
        settings.erase(removed);
    for (const UserRenumber& step : plan.renumbers) {
        EXPECT_EQ(settings.count(step.to), 0u) << "two users under id " << step.to;
        auto it = settings.find(step.from);
        if (it == settings.end())
            continue;
        settings[step.to] = it->second;
        settings.erase(step.from);
    }
    std::wstring text;
    for (const auto& [id, owner] : settings)
        text += std::wstring(1, owner) + L":" + std::to_wstring(id) + L" ";
    return text;
}

struct PlanCase {
    const char* name;
    const wchar_t* before;   // letters of the users 1 to n
    const wchar_t* after;    // letters of the result, in order; an upper-case letter is a new user
    WORD current;
    const wchar_t* settings; // owners after the renumbering, "owner:id" ordered by id
    WORD newCurrent;
};

const PlanCase kPlanCases[] = {
    {"nothing changed", L"abc", L"abc", 2, L"a:1 b:2 c:3 ", 2},
    {"middle user removed", L"abc", L"ac", 1, L"a:1 c:2 ", 1},
    {"current user kept moves with its entry", L"abc", L"ac", 3, L"a:1 c:2 ", 2},
    {"current user removed, its id still there", L"abc", L"ac", 2, L"a:1 c:2 ", 2},
    {"last user removed while current", L"abc", L"ab", 3, L"a:1 b:2 ", 0},
    {"only user removed while current", L"a", L"", 1, L"", 0},
    {"reordered", L"abc", L"cab", 1, L"c:1 a:2 b:3 ", 2},
    {"added users start without settings", L"ab", L"aXbY", 2, L"a:1 b:3 ", 3},
    {"all removed and new ones added", L"ab", L"XY", 0, L"", 0},
    {"default entry stays current", L"abc", L"cb", 0, L"c:1 b:2 ", 0},
};

} // namespace

TEST(FrameUserManagerPlan, Cases)
{
    for (const PlanCase& c : kPlanCases) {
        SCOPED_TRACE(c.name);
        std::vector<UserBefore> before;
        std::map<WORD, wchar_t> settings;
        for (const wchar_t* p = c.before; *p; ++p) {
            const WORD id = static_cast<WORD>(before.size() + 1);
            before.push_back({Key(*p), id});
            settings[id] = *p;
        }
        std::vector<UserAfter> after;
        for (const wchar_t* p = c.after; *p; ++p)
            after.push_back({iswupper(*p) ? 0 : Key(*p), std::wstring(1, *p)});

        const UserManagerPlan plan = PlanUserManagerResult(before, after, c.current);

        EXPECT_EQ(FollowRenumbering(plan, settings), c.settings);
        EXPECT_EQ(plan.currentUser, c.newCurrent);
        ASSERT_EQ(plan.users.size(), after.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(plan.users[i].id, i + 1);
            EXPECT_EQ(plan.users[i].entry, after[i].entry);
            EXPECT_EQ(plan.users[i].name, after[i].name);
        }
        // Temporary ids lie above every id the list had, the removed users' included.
        for (const UserRenumber& step : plan.renumbers) {
            if (step.to <= plan.users.size())
                continue;
            for (const UserBefore& user : before)
                EXPECT_NE(step.to, user.id) << "a kept user passes through the id in use " << user.id;
        }
    }
}

TEST(FrameUserManagerPlan, AnEntryCarriedTwiceIsKeptOnce)
{
    const UserManagerPlan plan = PlanUserManagerResult({{Key(L'a'), 1}}, {{Key(L'a'), L"a"}, {Key(L'a'), L"a2"}}, 1);
    ASSERT_EQ(plan.users.size(), 2u);
    EXPECT_EQ(plan.users[0].entry, Key(L'a'));
    EXPECT_EQ(plan.users[1].entry, 0u);
    EXPECT_TRUE(plan.removed.empty());
    EXPECT_EQ(plan.currentUser, 1);
}
