// The trusted list's order, window-free: users before programs, each kind sorted ignoring case,
// one row per name and kind; and the account names made from the picker's ADs paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "views/trusted/TrustedAccountName.h"
#include "views/trusted/TrustedListRow.h"
#include "views/trusted/TrustedRowOrder.h"

namespace {

// The rows of a list, inserted as the view inserts them.
class Rows : public TrustedRowSource
{
public:
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    const TrustedListRow* RowAt(int index) const override { return rows_.at(static_cast<size_t>(index)).get(); }

    // The row of the name: an existing one, or a new one in its place.
    int Insert(const wchar_t* name, bool isUser)
    {
        if (const int existing = FindTrustedEntry(*this, name, isUser); existing >= 0)
            return existing;
        const int position = FindTrustedInsertPos(*this, name, isUser);
        const size_t at = position < 0 ? rows_.size() : static_cast<size_t>(position);
        rows_.emplace(rows_.begin() + static_cast<std::ptrdiff_t>(at),
                      NewTrustedListRow(isUser ? kTrustedKindUser : kTrustedKindProgram, name));
        return static_cast<int>(at);
    }
    std::wstring Shown() const
    {
        std::wstring shown;
        for (const auto& row : rows_)
            shown += std::wstring(shown.empty() ? L"" : L"|") + (row->kind == kTrustedKindUser ? L"u:" : L"p:") +
                     row->name;
        return shown;
    }

private:
    std::vector<std::unique_ptr<TrustedListRow>> rows_;
};

struct Insertion
{
    const wchar_t* name;
    bool isUser;
    int index;   // where the row is, new or found
};

}  // namespace

TEST(TrustedRowOrder, InsertsEachKindInOrderAndFindsTheRowOfANameAlreadyListed)
{
    Rows rows;
    const Insertion steps[] = {
        {L"Bob", true, 0},
        {L"app.exe", false, 1},
        {L"alice", true, 0},         // before Bob, ignoring case
        {L"zed", true, 2},           // the last user, still before the first program
        {L"Zip.exe", false, 4},      // appended
        {L"ALICE", true, 0},         // listed already: its row, nothing added
        {L"APP.EXE", false, 3},
        {L"bob", false, 4},          // a program may bear a user's name
        {L"Carol", true, 2},
        {L"", true, 0},              // an empty name sorts first
    };
    for (const Insertion& step : steps)
        EXPECT_EQ(rows.Insert(step.name, step.isUser), step.index) << "inserting " << testing::PrintToString(step.name);
    EXPECT_EQ(rows.Shown(), L"u:|u:alice|u:Bob|u:Carol|u:zed|p:app.exe|p:bob|p:Zip.exe");
}

TEST(TrustedRowOrder, TheRowKeepsANameWholeHoweverLong)
{
    const std::wstring longName(300, L'x');
    std::unique_ptr<TrustedListRow> row(NewTrustedListRow(kTrustedKindProgram, longName.c_str()));
    EXPECT_EQ(row->name, longName);
}

TEST(TrustedAccountName, PathsOfThePickerGiveTheAccountThatWasPicked)
{
    struct Case
    {
        const wchar_t* path;
        const wchar_t* name;   // null: refused
    };
    const Case cases[] = {
        {L"WinNT://CORP/Ann", L"CORP\\Ann"},                 // a domain account
        {L"WinNT://PC1/Ann", L"Ann"},                        // a local account of this computer
        {L"WinNT://pc1/Ann", L"Ann"},                        // the computer's name ignoring case
        {L"WinNT://WORKGROUP/PC1/Ann", L"Ann"},              // this computer, in a workgroup
        {L"WinNT://WORKGROUP/PC2/Ann", L"PC2\\Ann"},         // another computer's, not WORKGROUP\Ann
        {L"WinNT://CORP/PC2/Ann", L"PC2\\Ann"},
        {L"LDAP://CN=Ann,OU=Staff,DC=corp,DC=example", nullptr},
        {L"winnt://CORP/Ann", nullptr},                      // the prefix as the picker writes it only
        {L"WinNT://Ann", nullptr},
        {L"WinNT://CORP/", nullptr},
        {L"WinNT://CORP//Ann", nullptr},
        {L"WinNT://A/B/C/Ann", nullptr},
        {L"WinNT://CORP\\X/Ann", nullptr},
        {L"Ann", nullptr},
        {L"", nullptr},
    };
    for (const Case& c : cases)
    {
        const auto name = AccountNameFromAdsPath(c.path, L"PC1");
        if (c.name == nullptr)
            EXPECT_FALSE(name.has_value()) << testing::PrintToString(c.path) << " gave " << testing::PrintToString(*name);
        else
            EXPECT_EQ(name.value_or(L"<refused>"), c.name) << testing::PrintToString(c.path);
    }
}

TEST(TrustedAccountName, APickWithADirectoryPathIsToldByItsSidOrItsDirectoryName)
{
    // A domain controller's answers, as the system would give them in a domain.
    const std::vector<BYTE> annSid = {1, 1, 0, 0, 0, 0, 0, 5, 21, 0, 0, 0};
    const std::vector<BYTE> localSid = {1, 1, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0};
    const std::vector<BYTE> unknownSid = {1, 1, 0, 0, 0, 0, 0, 5, 99, 0, 0, 0};
    AccountLookups lookups;
    lookups.bySid = [&](const std::vector<BYTE>& sid, std::wstring& authority, std::wstring& name) {
        if (sid == annSid)
            authority = L"CORP", name = L"Ann";
        else if (sid == localSid)
            authority = L"pc1", name = L"Ann";
        else
            return false;
        return true;
    };
    lookups.byDistinguishedName = [](const std::wstring& dn) -> std::optional<std::wstring> {
        if (dn == L"CN=Bob,OU=Staff,DC=corp,DC=example")
            return L"CORP\\Bob";
        if (dn == L"CN=Pat,CN=Users,DC=pc1")
            return L"PC1\\Pat";
        if (dn == L"CN=Odd,DC=corp")
            return L"Odd";
        return std::nullopt;
    };
    struct Case
    {
        const wchar_t* path;
        std::vector<BYTE> sid;
        const wchar_t* name;   // null: refused
    };
    const Case cases[] = {
        {L"LDAP://CN=Ann,OU=Staff,DC=corp,DC=example", annSid, L"CORP\\Ann"},
        {L"LDAP://dc1.corp.example/CN=Ann,OU=Staff,DC=corp,DC=example", annSid, L"CORP\\Ann"},
        {L"LDAP://CN=Ann,DC=pc1", localSid, L"Ann"},                              // this computer's own
        {L"LDAP://CN=Bob,OU=Staff,DC=corp,DC=example", {}, L"CORP\\Bob"},        // no SID: by its name
        {L"LDAP://dc1/CN=Bob,OU=Staff,DC=corp,DC=example", unknownSid, L"CORP\\Bob"},
        {L"LDAP://CN=Pat,CN=Users,DC=pc1", {}, L"Pat"},
        {L"WinNT://CORP/Carl", annSid, L"CORP\\Carl"},                           // the path says it already
        {L"LDAP://CN=Eve,DC=corp", unknownSid, nullptr},                         // neither can be told
        {L"LDAP://CN=Eve,DC=corp", {}, nullptr},
        {L"LDAP://CN=Odd,DC=corp", {}, nullptr},                                 // no AUTHORITY\NAME
        {L"LDAP://dc1.corp", {}, nullptr},                                       // no object at all
        {L"GC://CN=Bob,OU=Staff,DC=corp,DC=example", {}, nullptr},
        {L"", {}, nullptr},
    };
    for (const Case& c : cases)
    {
        const auto name = ResolvePickedAccount(c.path, c.sid, L"PC1", lookups);
        if (c.name == nullptr)
            EXPECT_FALSE(name.has_value()) << testing::PrintToString(c.path) << " gave " << testing::PrintToString(*name);
        else
            EXPECT_EQ(name.value_or(L"<refused>"), c.name) << testing::PrintToString(c.path);
    }
}
