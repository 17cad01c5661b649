#include "platform/core/UserPicker.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void Collect(const DS_SELECTION* object, void* context) {
    static_cast<std::vector<std::wstring>*>(context)->push_back(std::wstring(object->pwzClass) + L" " +
                                                                object->pwzADsPath);
}

TEST(UserPicker, PickedObjectsAreWalkedInOrderWithClassAndPath) {
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, L"user|WinNT://DOMAIN/alice|alice\ngroup|WinNT://DOMAIN/Staff|Staff");
    IDataObject* picked = nullptr;
    ASSERT_TRUE(PickUsersGroups(nullptr, 1, &picked, 0));
    ASSERT_NE(picked, nullptr);
    std::vector<std::wstring> seen;
    EXPECT_EQ(ProcessSelectedObjects(picked, Collect, &seen), 2);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"user WinNT://DOMAIN/alice", L"group WinNT://DOMAIN/Staff"}));
    picked->Release();

    qx::prompt::ScriptedResponder cancel;
    cancel.Then(IDCANCEL);
    EXPECT_FALSE(PickUsersGroups(nullptr, 1, &picked, 0));
    EXPECT_EQ(picked, nullptr);
    EXPECT_EQ(ProcessSelectedObjects(nullptr, Collect, &seen), 0);
}

} // namespace
