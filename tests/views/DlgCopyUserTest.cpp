// The copy-restrictions dialog: both boxes list the user list's entries and start on the current
// one; a pair of one entry or without a choice never reaches the copy.
#include "views/copyuser/DlgCopyUser.h"
#include "views/copyuser/DlgCopyUserIds.h"

#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

namespace {

// A user list of the given entries in a combo box of its own.
class UserList {
public:
    explicit UserList(std::initializer_list<const wchar_t*> names)
    {
        HWND window = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100, nullptr,
                                        nullptr, ::GetModuleHandleW(nullptr), nullptr);
        combo.Attach(window);
        for (const wchar_t* name : names)
            combo.AddString(name);
    }
    ~UserList() { ::DestroyWindow(combo.Detach()); }
    CComboBox combo;
};

TEST(DlgCopyUser, ChoicesThatMakeNoCopyAreRefused)
{
    struct Case {
        int from, to, count;
        bool taken;
        bool sameUserMessage;
    } cases[] = {
        {0, 2, 3, true, false},  {2, 1, 3, true, false},  {1, 1, 3, false, true}, {0, 0, 1, false, true},
        {-1, 1, 3, false, false}, {1, -1, 3, false, false}, {3, 1, 3, false, false},
    };
    for (const Case& c : cases) {
        qx::prompt::ScriptedResponder script;
        if (c.sameUserMessage)
            script.Then(IDOK);
        WORD from = 7, to = 7;
        EXPECT_EQ(c.taken, DlgCopyUser::TakeChoice(c.from, c.to, from, to, c.count) != FALSE) << c.from << "," << c.to;
        EXPECT_EQ(c.taken ? c.from : 7, from);
        EXPECT_EQ(c.taken ? c.to : 7, to);
        ASSERT_EQ(c.sameUserMessage ? 1u : 0u, script.Asked().size());
        if (c.sameUserMessage) {
            EXPECT_EQ(L"Cannot copy to the same user.", script.Asked()[0].text);
        }
    }
}

TEST(DlgCopyUser, BoxesStartOnTheCurrentEntryAndOkTakesTheChoice)
{
    UserList users({L"Default", L"alice", L"bob"});
    DlgCopyUser dialog;
    dialog.userCombo = &users.combo;
    dialog.fromUser = 1;
    dialog.toUser = 1;
    ASSERT_TRUE(dialog.Create(IDD_COPY_USER, nullptr));
    EXPECT_EQ(3, dialog.fromCombo.GetCount());
    EXPECT_EQ(3, dialog.toCombo.GetCount());
    EXPECT_EQ(1, dialog.fromCombo.GetCurSel());
    EXPECT_EQ(1, dialog.toCombo.GetCurSel());
    {
        qx::prompt::ScriptedResponder script;
        script.Then(IDOK);
        EXPECT_FALSE(dialog.UpdateData(TRUE)) << "OK at once: the same user";
        EXPECT_EQ(1u, script.Asked().size());
    }
    dialog.toCombo.SetCurSel(2);
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(1, dialog.fromUser);
    EXPECT_EQ(2, dialog.toUser);
    dialog.DestroyWindow();
}

TEST(DlgCopyUser, TheCommandsDialogAnswersThroughThePromptLayer)
{
    UserList users({L"Default", L"alice", L"bob"});
    struct Case {
        int result;
        const wchar_t* text;
        bool copied;
        WORD from, to;
    } cases[] = {
        {IDOK, L"0,2", true, 0, 2},
        {IDOK, L"1,1", false, 1, 1},
        {IDOK, L"", false, 1, 1},
        {IDCANCEL, L"0,2", false, 1, 1},
    };
    for (const Case& c : cases) {
        qx::prompt::ScriptedResponder script;
        script.Then(c.result, c.text).Then(IDOK);
        WORD from = 1, to = 1;
        EXPECT_EQ(c.copied, RunCopyUserDialog(nullptr, &users.combo, from, to)) << c.text;
        EXPECT_EQ(c.from, from);
        EXPECT_EQ(c.to, to);
        EXPECT_EQ(L"513", script.Asked()[0].id);
    }
}

} // namespace
