#include "platform/core/UserManager.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <string>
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
