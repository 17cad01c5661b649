#include "platform/core/UserPicker.h"
#include "platform/prompt/Prompt.h"

#include <gtest/gtest.h>
#include <oleauto.h>
#include <sddl.h>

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

void CollectSids(const DS_SELECTION* object, void* context) {
    static_cast<std::vector<std::vector<BYTE>>*>(context)->push_back(PickedObjectSid(object));
}

TEST(UserPicker, TheSidFetchedForAnObjectComesWithItsSelection) {
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, L"User|LDAP://CN=Ann,DC=corp|Ann|S-1-5-21-1-2-3-1104\n"
                      L"User|LDAP://CN=Bob,DC=corp|Bob\n"
                      L"User|LDAP://CN=Eve,DC=corp|Eve|not a SID");
    IDataObject* picked = nullptr;
    ASSERT_TRUE(PickUsersGroups(nullptr, 1, &picked, 0));
    std::vector<std::vector<BYTE>> sids;
    EXPECT_EQ(ProcessSelectedObjects(picked, CollectSids, &sids), 3);
    picked->Release();
    ASSERT_EQ(sids.size(), 3u);

    PSID expected = nullptr;
    ASSERT_TRUE(::ConvertStringSidToSidW(L"S-1-5-21-1-2-3-1104", &expected));
    EXPECT_EQ(sids[0], std::vector<BYTE>(static_cast<BYTE*>(expected), static_cast<BYTE*>(expected) + ::GetLengthSid(expected)));
    ::LocalFree(expected);
    EXPECT_TRUE(sids[1].empty()) << "none fetched";
    EXPECT_TRUE(sids[2].empty()) << "none fetched";

    // A record without fetched attributes, or one whose attribute is not a SID's bytes.
    DS_SELECTION bare = {};
    EXPECT_TRUE(PickedObjectSid(&bare).empty());
    VARIANT text;
    ::VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = ::SysAllocString(L"S-1-5-18");
    bare.pvarFetchedAttributes = &text;
    EXPECT_TRUE(PickedObjectSid(&bare).empty());
    ::VariantClear(&text);
    SAFEARRAY* shortBytes = ::SafeArrayCreateVector(VT_UI1, 0, 4);
    VARIANT bytes;
    bytes.vt = VT_ARRAY | VT_UI1;
    bytes.parray = shortBytes;
    bare.pvarFetchedAttributes = &bytes;
    EXPECT_TRUE(PickedObjectSid(&bare).empty()) << "too short for a SID";
    ::SafeArrayDestroy(shortBytes);
}

} // namespace
