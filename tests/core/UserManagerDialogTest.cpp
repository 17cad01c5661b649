#include "platform/core/UserManager.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::wstring> Dump(CSList& list) {
    std::vector<std::wstring> out;
    POSITION pos = list.GetHeadPos();
    while (pos) {
        auto* item = static_cast<UserMgrItem*>(list.GetNext(pos));
        out.push_back(std::wstring(item->name) + L"/" + std::to_wstring(item->data));
    }
    return out;
}

TEST(UserManagerDialog, KeepsRenamesReordersAddsAndRemovesUsers) {
    CSList input;
    UserMgrItem alice(L"Alice", 0x1111), bob(L"Bob", 0x2222), carol(L"Carol", 0x3333);
    input.AddTail(&alice);
    input.AddTail(&bob);
    input.AddTail(&carol);

    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, L"#2\n#0=Alicia\nDOMAIN\\Dave");
    CSList output;
    ASSERT_EQ(DlgUserMgr::Do(nullptr, 0, &input, &output), 1);
    EXPECT_EQ(Dump(output), (std::vector<std::wstring>{L"Carol/13107", L"Alicia/4369", L"DOMAIN\\Dave/0"}));
    EXPECT_EQ(script.Asked()[0].choices, (std::vector<std::wstring>{L"Alice", L"Bob", L"Carol"}));
    EXPECT_STREQ(alice.name, L"Alice") << "the input stays as it was";
    DlgUserMgr::DelListItems(&output);
    EXPECT_EQ(output.GetCount(), 0);

    qx::prompt::ScriptedResponder cancel;
    cancel.Then(IDCANCEL);
    EXPECT_EQ(DlgUserMgr::Do(nullptr, 0, &input, &output), 0);
    EXPECT_EQ(output.GetCount(), 0);
    input.RemoveAll();
}

TEST(UserManagerDialog, LongNamesAreCutToTheRecord) {
    UserMgrItem item(std::wstring(100, L'n').c_str(), 7);
    EXPECT_EQ(wcslen(item.name), 67u);
    EXPECT_EQ(item.data, 7u);
}

} // namespace

namespace {

// The real dialog, driven from inside its own modal loop by a thread timer: the dialog's buttons
// as the user finds them after each step, and the questions the name prompt put.
enum : int { kList = 200, kAdd = 201, kRename = 202, kRemove = 203, kUp = 204, kDown = 205 };

struct Drive {
    std::vector<std::wstring> states;   // per step: the list's rows, then R, X, U, D when enabled
    std::deque<qx::prompt::Answer> answers;
    std::vector<std::wstring> asked;
};
Drive* g_drive = nullptr;

std::wstring State(HWND dlg) {
    std::wstring state;
    HWND list = ::GetDlgItem(dlg, kList);
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[80] = {};
        ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        state += text;
        state += i == static_cast<int>(::SendMessageW(list, LB_GETCURSEL, 0, 0)) ? L"* " : L" ";
    }
    state += L"|";
    for (auto [id, mark] : {std::pair{kRename, L'R'}, {kRemove, L'X'}, {kUp, L'U'}, {kDown, L'D'}})
        if (::IsWindowEnabled(::GetDlgItem(dlg, id)))
            state += mark;
    return state;
}

void CALLBACK DriveDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dlg = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[16] = {};
            ::GetClassNameW(window, name, 16);
            if (std::wstring(name) != L"#32770" || !::IsWindowVisible(window))
                return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&dlg));
    if (!dlg)
        return;
    ::KillTimer(nullptr, timer);
    const auto press = [dlg](int id) {
        ::SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dlg, id)));
        g_drive->states.push_back(State(dlg));
    };
    g_drive->states.push_back(State(dlg));
    press(kAdd);      // "alice"
    press(kAdd);      // "ALICE", refused; then cancelled
    press(kAdd);      // "bob"
    press(kRename);   // bob as "Alice", refused; then "Bob"
    press(kUp);
    press(kRemove);
    press(kRemove);
    ::PostMessageW(dlg, WM_COMMAND, IDOK, 0);
}

} // namespace

TEST(UserManagerDialog, ButtonsActOnlyWhereTheyCanAndARefusedNameIsSaidWhy) {
    Drive drive;
    using qx::prompt::Answer;
    drive.answers = {Answer{IDOK, L"alice"},
                     Answer{IDOK, L"ALICE"}, Answer{IDOK, {}}, Answer{IDCANCEL, {}},
                     Answer{IDOK, L"bob"},
                     Answer{IDOK, L"Alice"}, Answer{IDOK, {}}, Answer{IDOK, L"Bob"}};
    g_drive = &drive;
    qx::prompt::SetResponder([&drive](const qx::prompt::Question& q) -> std::optional<Answer> {
        if (q.id == L"DlgUserMgr")
            return std::nullopt;   // the real dialog
        drive.asked.push_back(q.id + L":" + q.text);
        if (drive.answers.empty())
            return Answer{IDCANCEL, {}};
        Answer answer = drive.answers.front();
        drive.answers.pop_front();
        return answer;
    });
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, DriveDialog);
    CSList input, output;
    const int result = DlgUserMgr::Do(nullptr, 0, &input, &output);
    ::KillTimer(nullptr, timer);
    qx::prompt::SetResponder({});
    g_drive = nullptr;

    EXPECT_EQ(drive.states, (std::vector<std::wstring>{
                                L"|",                 // an empty list: nothing to rename, remove or move
                                L"alice* |RX",        // one user: nowhere to move it
                                L"alice* |RX",        // "ALICE" refused
                                L"alice bob* |RXU",   // the last one moves up only
                                L"alice Bob* |RXU",
                                L"Bob* alice |RXD",   // the first one moves down only
                                L"alice* |RX",
                                L"|",
                            }));
    const std::wstring prompt = L"DlgUserMgrName:Enter the name of the user or the group:";
    EXPECT_EQ(drive.asked, (std::vector<std::wstring>{
                               prompt, prompt, L"40160:The user 'ALICE' is already in the list.", prompt, prompt,
                               prompt, L"40160:The user 'Alice' is already in the list.", prompt}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(output.GetCount(), 0);
    DlgUserMgr::DelListItems(&output);
}
