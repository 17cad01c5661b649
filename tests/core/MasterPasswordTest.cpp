#include "platform/core/CoreMessages.h"
#include "platform/core/KeyDerivationCache.h"
#include "platform/core/KeyPassword.h"
#include "platform/core/ProductKeys.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

namespace {

using qx::prompt::Kind;
using qx::prompt::ScriptedResponder;

KPWD PlainBlock() {
    KPWD block;
    EXPECT_TRUE(qx::core::CreateKeyBlock(&block));
    return block;
}

bool SameBlock(const KPWD& a, const KPWD& b) {
    return memcmp(a.data, b.data, sizeof a.data) == 0;
}

TEST(KeyBlock, EnciphersUnderAPasswordAndDeciphersOnlyWithIt) {
    const KPWD plain = PlainBlock();
    EXPECT_TRUE(check_bytes_zero(plain.data + 64, 16));
    EXPECT_FALSE(check_bytes_zero(plain.data + 32, 32));

    KPWD sealed;
    ASSERT_TRUE(ekpwd(&plain, L"Master-1", &sealed));
    EXPECT_EQ(memcmp(sealed.data + 32, plain.data + 32, 32) == 0, false) << "key left in the clear";

    // A wrong password, a password differing in case and a damaged block are all recognised,
    // and the block being deciphered in place stays exactly as it was.
    for (const wchar_t* wrong : {L"Master-2", L"master-1", L""}) {
        KPWD work = sealed;
        EXPECT_FALSE(dkpwd(&work, wrong, &work));
        EXPECT_TRUE(SameBlock(work, sealed));
    }
    for (int byte : {0, 20, 40, 70}) {
        KPWD damaged = sealed;
        damaged.data[byte] ^= 0x01;
        KPWD out = plain;
        EXPECT_FALSE(dkpwd(&damaged, L"Master-1", &out)) << "byte " << byte;
    }

    KPWD work = sealed;
    ASSERT_TRUE(dkpwd(&work, L"Master-1", &work));
    EXPECT_TRUE(SameBlock(work, plain));
}

// The derivations a piece of work cost.
template <class Work> unsigned long long DerivationsOf(Work work) {
    const unsigned long long before = qx::core::KeyBlockDerivations();
    work();
    return qx::core::KeyBlockDerivations() - before;
}

// Every test starts with nothing kept, as a new process does.
class KeptSecret : public ::testing::Test {
protected:
    void SetUp() override { ClearKeyPW(); }
    void TearDown() override { ClearKeyPW(); }
};

TEST_F(KeptSecret, SealsAndOpensAsWithoutItAndDerivesOncePerPair) {
    const KPWD plain = PlainBlock();
    KPWD cold, warm, opened;
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(ekpwd(&plain, L"Master-1", &cold)); }), 1u);
    EXPECT_EQ(DerivationsOf([&] {
        ASSERT_TRUE(ekpwd(&plain, L"Master-1", &warm));
        ASSERT_TRUE(dkpwd(&warm, L"Master-1", &opened));
    }), 0u);
    EXPECT_TRUE(SameBlock(warm, cold));
    EXPECT_TRUE(SameBlock(opened, plain));

    // What was sealed with the kept secret opens without it too.
    ClearKeyPW();
    KPWD fresh;
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(dkpwd(&warm, L"Master-1", &fresh)); }), 1u);
    EXPECT_TRUE(SameBlock(fresh, plain));

    // Another salt derives again and takes the place of the first.
    const KPWD other = PlainBlock();
    KPWD sealed;
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(ekpwd(&other, L"Master-1", &sealed)); }), 1u);
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(ekpwd(&other, L"Master-1", &sealed)); }), 0u);
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(ekpwd(&plain, L"Master-1", &sealed)); }), 1u);
}

TEST_F(KeptSecret, AWrongPasswordAfterTheRightOneIsRefusedAtFullCostEveryTime) {
    const KPWD plain = PlainBlock();
    KPWD sealed;
    ASSERT_TRUE(ekpwd(&plain, L"Master-1", &sealed));
    KPWD opened;
    ASSERT_TRUE(dkpwd(&sealed, L"Master-1", &opened));

    // Neighbours of the kept password, each tried twice: a refused try is never kept.
    for (const wchar_t* wrong : {L"Master-2", L"master-1", L"Master-", L"Master-1 ", L""}) {
        for (int round = 0; round < 2; ++round) {
            KPWD work = sealed;
            EXPECT_EQ(DerivationsOf([&] { EXPECT_FALSE(dkpwd(&work, wrong, &work)); }), 1u)
                << "\"" << wrong << "\" round " << round;
            EXPECT_TRUE(SameBlock(work, sealed));
        }
    }
    // The refusals left the right pair in place.
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(dkpwd(&sealed, L"Master-1", &opened)); }), 0u);
    EXPECT_TRUE(SameBlock(opened, plain));
}

TEST_F(KeptSecret, ABlockOfTheSameSaltUnderAnotherPasswordIsRefusedAtFullCost) {
    // A file saved before the password changed: the key block, and so its salt, stayed the same.
    const KPWD plain = PlainBlock();
    KPWD underOld, underNew;
    ASSERT_TRUE(ekpwd(&plain, L"old", &underOld));
    ASSERT_TRUE(ekpwd(&plain, L"new", &underNew));

    KPWD work = underOld;
    EXPECT_EQ(DerivationsOf([&] { EXPECT_FALSE(dkpwd(&work, L"new", &work)); }), 1u);
    EXPECT_TRUE(SameBlock(work, underOld));
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(dkpwd(&work, L"old", &work)); }), 1u);
    EXPECT_TRUE(SameBlock(work, plain));
}

TEST(DerivedSecretCache, RecognisesOnlyTheExactPair) {
    BYTE salt[16], secret[32], out[32];
    for (int i = 0; i < 16; ++i)
        salt[i] = static_cast<BYTE>(i + 1);
    memset(secret, 0x5A, sizeof secret);
    qx::core::KeepDerivedSecret(salt, L"pass", 4, secret);

    BYTE otherSalt[16];
    memcpy(otherSalt, salt, sizeof salt);
    otherSalt[15] ^= 1;
    struct Probe {
        const BYTE* salt;
        const wchar_t* password;
        size_t chars;
        bool found;
    } probes[] = {
        {salt, L"pass", 4, true},
        {salt, L"passXYZ", 4, true},  // only the given characters count
        {otherSalt, L"pass", 4, false},
        {salt, L"pasS", 4, false},
        {salt, L"pas", 3, false},
        {salt, L"pass", 5, false},
        {salt, L"", 0, false},
    };
    for (const Probe& probe : probes) {
        memset(out, 0, sizeof out);
        EXPECT_EQ(qx::core::FindDerivedSecret(probe.salt, probe.password, probe.chars, out),
                  probe.found) << "\"" << probe.password << "\" " << probe.chars;
        EXPECT_EQ(memcmp(out, secret, sizeof out) == 0, probe.found);
    }

    qx::core::ForgetDerivedSecret();
    EXPECT_FALSE(qx::core::FindDerivedSecret(salt, L"pass", 4, out));
}

// The master key block lives in the machine's registry: every test starts and ends without one.
class MasterPassword : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override {
        Forget();
        ClearKeyPW();
    }
    static void Forget() {
        RegKey key(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeWrite);
        key.DelValue(qx::core::kMasterKeyValue);
    }
    static void SetMaster(const wchar_t* password, KEY_PW_DATA_EX& data) {
        ScriptedResponder script;
        script.Then(IDOK, password).Then(IDOK, password);
        ASSERT_TRUE(ChangeAdminPW(nullptr, &data));
        ASSERT_EQ(script.Unexpected(), 0u);
    }
};

TEST_F(MasterPassword, CheckPassesWithoutAQuestionWhileNoneIsSet) {
    ScriptedResponder script;
    KEY_PW_DATA_EX data;
    memset(&data, 0xCC, sizeof data);
    EXPECT_TRUE(CheckMasterPW(nullptr, nullptr, &data));
    EXPECT_TRUE(check_bytes_zero(&data, sizeof data));
    EXPECT_TRUE(script.Asked().empty());
}

TEST_F(MasterPassword, SetThenCheckedWithRetriesAndCancel) {
    KEY_PW_DATA_EX set = {};
    SetMaster(L"Open sesame", set);
    EXPECT_FALSE(check_bytes_zero(set.kpwd.data + 32, 32));
    EXPECT_STREQ(set.password, L"Open sesame");

    {
        ScriptedResponder script;
        script.Then(IDOK, L"open sesame").Then(IDOK).Then(IDOK, L"Open sesame");
        KEY_PW_DATA_EX data = {};
        ASSERT_TRUE(CheckMasterPW(nullptr, nullptr, &data));
        EXPECT_EQ(memcmp(&data, &set, sizeof data), 0);
        auto asked = script.Asked();
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_EQ(asked[0].kind, Kind::Password);
        EXPECT_EQ(asked[1].kind, Kind::MessageBox);
        EXPECT_EQ(asked[1].id, std::to_wstring(qx::core::kMsgWrongPassword));
        EXPECT_EQ(script.Unexpected(), 0u);
    }
    {
        ScriptedResponder script;
        script.Then(IDCANCEL);
        KEY_PW_DATA_EX data = {};
        EXPECT_FALSE(CheckMasterPW(nullptr, nullptr, &data));
        EXPECT_TRUE(check_bytes_zero(&data, sizeof data));
    }
}

TEST_F(MasterPassword, ChangeAsksForTheCurrentOneAndKeepsTheFolderTextKey) {
    KEY_PW_DATA_EX data = {};
    SetMaster(L"first", data);
    const KEY_PW_DATA_EX before = data;

    ScriptedResponder script;
    script.Then(IDOK, L"wrong").Then(IDOK)                       // current password refused
        .Then(IDOK, L"first")                                    // accepted
        .Then(IDOK, L"second").Then(IDOK, L"sec0nd").Then(IDOK)  // confirmation differs
        .Then(IDOK, std::wstring()).Then(IDOK)                   // empty refused
        .Then(IDOK, L"second").Then(IDOK, L"second");
    ASSERT_TRUE(ChangeAdminPW(nullptr, &data));
    EXPECT_EQ(script.Unexpected(), 0u);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_STREQ(data.password, L"second");
    EXPECT_TRUE(SameBlock(data.kpwd, before.kpwd));

    ScriptedResponder check;
    check.Then(IDOK, L"first").Then(IDOK).Then(IDOK, L"second");
    KEY_PW_DATA_EX again = {};
    ASSERT_TRUE(CheckMasterPW(nullptr, nullptr, &again));
    EXPECT_TRUE(SameBlock(again.kpwd, before.kpwd));
}

TEST_F(MasterPassword, TheSessionDerivesOnceAndClearOrAChangeForgetsThePair) {
    KEY_PW_DATA_EX data = {};
    SetMaster(L"first", data);
    KPWD stored;
    ASSERT_TRUE(ekpwd(&data.kpwd, L"first", &stored));

    // A new session: the start-up check pays the derivation, the loads and saves after it do not.
    ClearKeyPW();
    ScriptedResponder check;
    check.Then(IDOK, L"first");
    KEY_PW_DATA_EX session = {};
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(CheckMasterPW(nullptr, nullptr, &session)); }), 1u);
    SetKeyPW(&session);
    KPWD work;
    EXPECT_EQ(DerivationsOf([&] {
        ASSERT_TRUE(dkpwd(&stored, session.password, &work));
        ASSERT_TRUE(ekpwd(&session.kpwd, session.password, &work));
        ASSERT_TRUE(lkpwde(&work));
    }), 0u);

    ClearKeyPW();
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(dkpwd(&stored, L"first", &work)); }), 1u);

    ScriptedResponder change;
    change.Then(IDOK, L"first").Then(IDOK, L"second").Then(IDOK, L"second");
    ASSERT_TRUE(ChangeAdminPW(nullptr, &session));
    EXPECT_EQ(DerivationsOf([&] { ASSERT_TRUE(dkpwd(&stored, L"first", &work)); }), 1u);
    EXPECT_TRUE(SameBlock(work, data.kpwd));
}

TEST_F(MasterPassword, ChangeCancelledChangesNothing) {
    KEY_PW_DATA_EX data = {};
    SetMaster(L"first", data);
    const KEY_PW_DATA_EX before = data;
    ScriptedResponder script;
    script.Then(IDOK, L"first").Then(IDOK, L"second").Then(IDCANCEL);
    EXPECT_FALSE(ChangeAdminPW(nullptr, &data));
    EXPECT_EQ(memcmp(&data, &before, sizeof data), 0);
}

TEST_F(MasterPassword, VerifyAsksUntilThePasswordFitsTheBlock) {
    // A configuration saved under another master password: its block is enciphered under it.
    KEY_PW_DATA_EX working = {};
    const KPWD plain = PlainBlock();
    ASSERT_TRUE(ekpwd(&plain, L"the old one", &working.kpwd));
    wcscpy(working.password, L"current");

    ScriptedResponder script;
    script.Then(IDOK, L"guess").Then(IDOK).Then(IDOK, L"the old one");
    ASSERT_TRUE(VerifyAdminPW(nullptr, nullptr, qx::core::kMsgEnterSavedPassword, &working, 0));
    EXPECT_STREQ(working.password, L"the old one");
    EXPECT_EQ(script.Asked()[0].text, qx::core::CoreMessageText(qx::core::kMsgEnterSavedPassword));

    KPWD block = working.kpwd;
    ASSERT_TRUE(dkpwd(&block, working.password, &block));
    EXPECT_TRUE(SameBlock(block, plain));

    ScriptedResponder giveUp;
    giveUp.Then(IDCANCEL);
    KEY_PW_DATA_EX copy = working;
    EXPECT_FALSE(VerifyAdminPW(nullptr, nullptr, qx::core::kMsgEnterSavedPassword, &copy, 0));
    EXPECT_EQ(memcmp(&copy, &working, sizeof copy), 0);
}

TEST_F(MasterPassword, PolicyKeyBlockNeedsTheKeyPasswordAndIsWipedByClear) {
    KEY_PW_DATA_EX data = {};
    SetMaster(L"policy", data);
    KPWD out = {};
    EXPECT_FALSE(lkpwde(&out));

    SetKeyPW(&data);
    ASSERT_TRUE(lkpwde(&out));
    KPWD plain;
    ASSERT_TRUE(dkpwd(&out, L"policy", &plain));
    EXPECT_TRUE(SameBlock(plain, data.kpwd));

    ClearKeyPW();
    EXPECT_FALSE(lkpwde(&out));
}

} // namespace
