// The words and pictures of the locked and restricted rows, read without a window.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include "app/records/FolderItemData.h"
#include "platform/util/Lang.h"
#include "views/locked/LockedRowText.h"

namespace {

class LockedRowText : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish)); }
    void TearDown() override { UnloadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

// A folder record with the passwords' flags; none: no list at all.
std::unique_ptr<FolderItemData> Locked(std::initializer_list<DWORD> flags, bool withList = true)
{
    auto record = std::make_unique<FolderItemData>(L"Secret", L"");
    if (!withList)
        return record;
    record->passwords = std::make_unique<FolderPasswordList>();
    UINT index = 0;
    for (DWORD f : flags)
        record->passwords->SetEntry(index++, L"pw", f);
    return record;
}

}  // namespace

TEST_F(LockedRowText, PasswordsAsLinksByCount)
{
    const std::wstring local = L"for local users, full access";
    struct Case
    {
        const char* what;
        std::unique_ptr<FolderItemData> record;
        std::wstring expected;
    } cases[] = {
        {"no list", Locked({}, false),
         L"Passwords: <A1>1.</A1> <A2>" + local + L"</A2>, <A9>Add a password...</A9>"},
        {"empty list", Locked({}),
         L"Passwords: <A1>1.</A1> <A2>" + local + L"</A2>, <A9>Add a password...</A9>"},
        {"one", Locked({FolderPasswordEntry::kAnyNetworkUser | FolderPasswordEntry::kReadOnly}),
         L"Passwords: <A1>1.</A1> <A2>for network users, read-only</A2>, <A9>Add a password...</A9>"},
        {"three", Locked({1, 3, 2 | 4}),
         L"Passwords: <A1>1.</A1> <A2>" + local + L"</A2>, <A3>2.</A3> <A4>for local and network users, full access</A4>, "
         L"<A5>3.</A5> <A6>for network users, read-only</A6>, <A9>Add a password...</A9>"},
        {"five", Locked({1, 1, 1, 1, 1}),
         L"Passwords: <A1>1.</A1> <A2>" + local + L"</A2>, <A3>2.</A3> <A4>" + local + L"</A4>, <A5>3.</A5> <A6>" +
             local + L"</A6>, <A8>All passwords...</A8> <A9>Add a password...</A9>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LockedRowDescription(*c.record), c.expected);
    }
}

TEST_F(LockedRowText, PasswordPastTheListReadsAsFlagsZero)
{
    auto record = Locked({FolderPasswordEntry::kReadOnly});
    EXPECT_EQ(DescribePassword(record->passwords.get(), 0), L"for local users, read-only");
    EXPECT_EQ(DescribePassword(record->passwords.get(), 1), L"for local users, full access");
    EXPECT_EQ(DescribePassword(nullptr, 0), L"for local users, full access");
}

TEST_F(LockedRowText, RestrictedRowsByUserCount)
{
    FolderItemData record(L"Data", L"");
    record.SetLevels(0, 2, 0);
    record.SetLevels(2, 3, 3);
    const std::map<WORD, std::wstring> names = {{0, L"Default (all users)"}, {1, L"alice"}, {2, L"bob"}};
    const UserNameSource source = [&](WORD user, std::wstring* name) {
        auto found = names.find(user);
        if (found == names.end())
            return false;
        *name = found->second;
        return true;
    };
    // One entry: the levels the tree gave, as one link.
    EXPECT_EQ(RestrictedRowDescription(record, 2, 1, 1, source), L"<A1>Visible, read-only</A1>.");
    // Several: each user with levels of its own, the default entry first, then the change link.
    EXPECT_EQ(RestrictedRowDescription(record, 2, 1, 3, source),
              L"Default (all users): Visible, read-only. bob: Hidden, no access. <A1>Change restrictions...</A1>");
}

TEST_F(LockedRowText, ImagesAndOverlaysByLevelsAndKind)
{
    struct Case
    {
        BOOL isFile;
        BYTE visibility;
        int image;
    } images[] = {
        {FALSE, 0, kLockedImageFolder}, {FALSE, 1, kLockedImageFolder}, {FALSE, 2, kLockedImageFolderEmpty},
        {FALSE, 3, kLockedImageFolderHidden}, {TRUE, 1, kLockedImageFile}, {TRUE, 3, kLockedImageFileHidden},
    };
    for (const Case& c : images)
        EXPECT_EQ(RestrictedRowImage(c.isFile, c.visibility), c.image) << c.isFile << " " << int(c.visibility);
    EXPECT_EQ(RestrictedRowOverlay(0), kLockedOverlayFull);
    EXPECT_EQ(RestrictedRowOverlay(1), kLockedOverlayFull);
    EXPECT_EQ(RestrictedRowOverlay(2), kLockedOverlayReadOnly);
    EXPECT_EQ(RestrictedRowOverlay(3), kLockedOverlayNoAccess);
}

TEST_F(LockedRowText, LongTextsAreCut)
{
    const std::wstring path(300, L'p');
    const std::wstring text = ItemRowText(path.c_str(), std::wstring(300, L'd'));
    EXPECT_EQ(text.size(), kRowTextMax);
    EXPECT_EQ(text.substr(0, 4), L"<a>p");

    FolderItemData record(L"Data", L"");
    record.SetLevels(0, 3, 3);
    const UserNameSource longName = [](WORD, std::wstring* name) {
        *name = std::wstring(400, L'n');
        return true;
    };
    EXPECT_EQ(RestrictedRowDescription(record, 3, 3, 2, longName).size(), kRowDescriptionMax);
}

TEST_F(LockedRowText, ClosingRowByListAndRows)
{
    EXPECT_EQ(ClosingRowText(TRUE, FALSE), L"<a>Click here to lock a folder with a password...</a>");
    EXPECT_EQ(ClosingRowText(TRUE, TRUE), L"<a>Lock another folder with a password...</a>");
    EXPECT_EQ(ClosingRowText(FALSE, FALSE), L"<a>Click here to restrict a folder or a file...</a>");
    EXPECT_EQ(ClosingRowText(FALSE, TRUE), L"<a>Restrict another folder or file...</a>");
}
