#include "platform/core/Options.h"
#include "platform/core/ProductKeys.h"
#include "platform/util/RegKey.h"

#include <gtest/gtest.h>

#include <string>

namespace {

AppOpts2 SampleOptions() {
    AppOpts2 options;
    options.SetAll(kProtOptHotKey | kProtOptTempPasswords | 0x80000000u);
    options.hotKeyVk = 'L';
    options.hotKeyModifiers = HOTKEYF_CONTROL | HOTKEYF_ALT;
    options.purgeHours = 32000;
    options.SetTempPWKey(2147483647u);
    return options;
}

TEST(ProtectionOptionsText, BothFormsFitExactlyTheLengthReportedAndNeverOverrun) {
    const AppOpts2 options = SampleOptions();
    for (int form : {0, 1}) {
        const int length = options.SerializeTo(form, nullptr, 0);
        ASSERT_GT(length, 1) << form;

        std::wstring buffer(static_cast<size_t>(length) + 4, L'#');
        EXPECT_EQ(options.SerializeTo(form, buffer.data(), length), length) << form;
        EXPECT_EQ(buffer[static_cast<size_t>(length) - 1], L'\0') << form;
        EXPECT_EQ(wcslen(buffer.c_str()), static_cast<size_t>(length) - 1) << form;
        EXPECT_EQ(buffer[static_cast<size_t>(length)], L'#') << form;

        // One character short: nothing but an empty text, and nothing past the size.
        std::wstring shortBuffer(static_cast<size_t>(length) + 4, L'#');
        EXPECT_EQ(options.SerializeTo(form, shortBuffer.data(), length - 1), 0) << form;
        EXPECT_EQ(shortBuffer[0], L'\0') << form;
        EXPECT_EQ(shortBuffer.find_first_not_of(L'#', 1), std::wstring::npos) << form;
    }
    wchar_t untouched = L'#';
    EXPECT_EQ(options.SerializeTo(0, &untouched, 0), 0);
    EXPECT_EQ(untouched, L'#');
    EXPECT_EQ(options.SerializeTo(2, nullptr, 0), 0);
}

TEST(ProtectionOptionsText, FileFormReadsBackEveryValue) {
    AppOpts2 options = SampleOptions();
    std::wstring text(static_cast<size_t>(options.SerializeTo(0, nullptr, 0)), L'\0');
    options.SerializeTo(0, text.data(), static_cast<int>(text.size()));

    AppOpts2 read;
    ASSERT_TRUE(read.UnSerializeFrom(text.c_str())) << text;
    EXPECT_EQ(read.GetAll(), options.GetAll());
    EXPECT_EQ(read.hotKeyVk, options.hotKeyVk);
    EXPECT_EQ(read.hotKeyModifiers, options.hotKeyModifiers);
    EXPECT_EQ(read.purgeHours, options.purgeHours);
    EXPECT_EQ(read.GetTempPWKey(), options.GetTempPWKey());
}

TEST(ProtectionOptionsText, DamagedTextChangesNothing) {
    const wchar_t* damaged[] = {
        L"", L"garbage", L"Options=XYZ", L"Options=1FFFFFFFF", L"HotKey=76",
        L"Options=2;HotKey=70000,1", L"Options=2;PurgeHours=-1", L"Options=2;TempKey=4294967295",
    };
    for (const wchar_t* text : damaged) {
        AppOpts2 options = SampleOptions();
        EXPECT_FALSE(options.UnSerializeFrom(text)) << text;
        EXPECT_EQ(options.GetAll(), SampleOptions().GetAll()) << text;
        EXPECT_EQ(options.purgeHours, 32000) << text;
    }
    AppOpts2 partial = SampleOptions();
    ASSERT_TRUE(partial.UnSerializeFrom(L"PurgeHours=5"));
    EXPECT_EQ(partial.purgeHours, 5);
    EXPECT_EQ(partial.GetAll(), SampleOptions().GetAll());
}

TEST(ProtectionOptions, TemporaryPasswordsKeyIsMadeAtRandomOnceAndKept) {
    AppOpts2 a, b;
    const UINT key = a.GetTempPWKey();
    EXPECT_GE(key, 1u);
    EXPECT_LE(key, 2147483647u);
    EXPECT_EQ(a.GetTempPWKey(), key);
    EXPECT_NE(b.GetTempPWKey(), key);
    a.Reset();
    EXPECT_EQ(a.GetTempPWKey(), key);
    EXPECT_EQ(a.GetAll(), AppOpts2().GetAll());
}

TEST(OptionBits, IsOnNeedsEveryBitOfTheMask) {
    CSOpts bits(0x5);
    EXPECT_TRUE(bits.IsOn(0x1));
    EXPECT_TRUE(bits.IsOn(0x5));
    EXPECT_FALSE(bits.IsOn(0x3));
    EXPECT_FALSE(bits.IsOn(0));
    bits.Set(0x3, TRUE);
    bits.Set(0x4, FALSE);
    EXPECT_EQ(bits.GetAll(), 0x3u);
}

class ConsoleOptions : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }
    static void Forget() {
        RegKey key(HKEY_CURRENT_USER, qx::core::kUserKey, RegKey::modeWrite);
        key.DelSubKey(L"Options");
    }
};

TEST_F(ConsoleOptions, DefaultsUntilStoredThenLoadedWithTheirValues) {
    AppOpts fresh;
    EXPECT_FALSE(fresh.Load());
    EXPECT_EQ(fresh.GetAll(), AppOpts().GetAll());

    AppOpts stored;
    stored.Set(kAppOptSafeModeMoved | kAppOptKeepMissing, TRUE);
    stored.Set(kAppOptSplash, FALSE);
    wcscpy(stored.gpoPathNext, L"LDAP://CN={31B2F340}|Default Domain Policy");
    stored.hasCustomFont = TRUE;
    wcscpy(stored.customFont.lfFaceName, L"Tahoma");
    stored.customFont.lfHeight = -13;
    stored.filterColumnWidths[7] = 120;
    stored.specialFolderIndex = 3;
    ASSERT_TRUE(stored.Store());

    AppOpts loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetAll(), stored.GetAll());
    EXPECT_STREQ(loaded.gpoPath, stored.gpoPathNext);
    EXPECT_STREQ(loaded.gpoPathNext, stored.gpoPathNext);
    EXPECT_EQ(loaded.GetGPOName(), L"Default Domain Policy");
    EXPECT_TRUE(loaded.hasCustomFont);
    EXPECT_STREQ(loaded.customFont.lfFaceName, L"Tahoma");
    EXPECT_EQ(loaded.customFont.lfHeight, -13);
    EXPECT_EQ(loaded.filterColumnWidths[7], 120);
    EXPECT_EQ(loaded.specialFolderIndex, 3);
}

TEST_F(ConsoleOptions, TheObjectRecordedForTheNextStartIsTheOneManagedThen) {
    // Each row: the object managed in the run that stores, the one it recorded, and what the
    // next start manages.
    struct Row {
        const wchar_t* managed;
        const wchar_t* recorded;
    };
    const Row rows[] = {
        {L"LDAP://CN={A}|Sales", L""},                      // This PC chosen
        {L"", L"LDAP://CN={B}|Research"},                   // an object chosen on this computer
        {L"LDAP://CN={A}|Sales", L"LDAP://CN={B}|Research"}, // another object chosen
    };
    for (const Row& row : rows) {
        AppOpts stored;
        wcscpy(stored.gpoPath, row.managed);
        wcscpy(stored.gpoPathNext, row.recorded);
        ASSERT_TRUE(stored.Store());
        AppOpts loaded;
        loaded.Load();
        EXPECT_STREQ(loaded.gpoPath, row.recorded) << row.managed;
        EXPECT_STREQ(loaded.gpoPathNext, row.recorded) << row.managed;
    }
}

} // namespace
