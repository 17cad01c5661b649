#include <gtest/gtest.h>

#include <string>
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"

namespace {

TEST(QXTreeSections, SectionWithoutChildListReadsAsAbsent)
{
    QXTree tree;
    EXPECT_EQ(GetConfigRoot(&tree), nullptr);
    XmlTree* root = AddConfigRoot(&tree);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GetConfigRoot(&tree), root);

    XmlTree* users = AddUserListSection(root);
    EXPECT_EQ(FindUserListSection(root), users);
    root->AddItem(kSectionOptions);  // an element, but no child list
    EXPECT_EQ(FindOptionsSection(root), nullptr);
    EXPECT_EQ(FindPasswordSection(root), nullptr);
    EXPECT_EQ(QXTree::FindSection(nullptr, kSectionFolders), nullptr);
}

TEST(QXTreeInfo, VersionIsCopiedOnlyWhenItFits)
{
    QXTree list;
    wchar_t version[260] = L"unchanged";
    int build = -1;
    EXPECT_FALSE(QXTree::ReadInfo(&list, version, 260, &build));

    QXTree::AddInfo(&list, L"21.4", 3038);
    EXPECT_TRUE(QXTree::ReadInfo(&list, version, 260, &build));
    EXPECT_STREQ(version, L"21.4");
    EXPECT_EQ(build, 3038);

    QXTree longer;
    QXTree::AddInfo(&longer, std::wstring(300, L'9').c_str(), 1);
    EXPECT_TRUE(QXTree::ReadInfo(&longer, version, 260, &build));
    EXPECT_STREQ(version, L"");
}

TEST(QXTreeUsers, ReadNextUserWalksEveryChildAndCutsLongNames)
{
    QXTree list;
    QXTree::AddUser(&list, 1, L"alice");
    list.AddItem(L"NotAUser")->SetAttribInt(kAttrId, 2);  // read whatever its name
    QXTree::AddUser(&list, 3, std::wstring(300, L'b').c_str());

    POSITION pos = list.GetHeadPos();
    int id = 0;
    wchar_t name[260];
    ASSERT_TRUE(QXTree::ReadNextUser(&list, pos, &id, name, 260));
    EXPECT_EQ(id, 1);
    EXPECT_STREQ(name, L"alice");
    ASSERT_TRUE(QXTree::ReadNextUser(&list, pos, &id, name, 260));
    EXPECT_EQ(id, 2);
    EXPECT_STREQ(name, L"");
    ASSERT_TRUE(QXTree::ReadNextUser(&list, pos, &id, name, 260));
    EXPECT_EQ(std::wstring(name), std::wstring(259, L'b'));
    EXPECT_FALSE(QXTree::ReadNextUser(&list, pos, &id, name, 260));
}

TEST(QXTreeFolderItems, AltNameOnlyWhenGivenAndAttrLengthWithoutBuffers)
{
    QXTree list;
    XmlTreeItem* plain = QXTree::AddFolderItem(&list, L"Docs", L"", 0, L"3,1;2:2,3");
    XmlTreeItem* drive = QXTree::AddFolderItem(&list, L"C:", L"\\Device\\HarddiskVolume1", 3, L"0,0");
    EXPECT_FALSE(plain->HasAttrib(kAttrAltName));
    EXPECT_TRUE(QXTree::IsItem(plain));
    EXPECT_FALSE(QXTree::IsPassword(plain));

    EXPECT_EQ(QXTree::ReadFolderItem(plain, nullptr, nullptr, 0, nullptr, nullptr, 0), 9);
    wchar_t name[260];
    wchar_t altName[260];
    DWORD flags = 0;
    wchar_t attr[4];
    EXPECT_EQ(QXTree::ReadFolderItem(drive, name, altName, 260, &flags, attr, 4), 3);
    EXPECT_STREQ(name, L"C:");
    EXPECT_STREQ(altName, L"\\Device\\HarddiskVolume1");
    EXPECT_EQ(flags, 3u);
    EXPECT_STREQ(attr, L"0,0");
}

TEST(QXTreePasswordItems, EntryChecksFlagsAndHashLength)
{
    struct Case
    {
        DWORD flags;
        size_t hashDigits;  // 0: no "Hash"
        BOOL accepted;
    };
    const Case cases[] = {
        {0, 0, FALSE},
        {1, 0, TRUE},
        {0x25, 64, TRUE},
        {1, 63, FALSE},
        {1, 65, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", hash of " << c.hashDigits);
        const std::wstring hashText(c.hashDigits, L'A');
        QXTree list;
        XmlTreeItem* password = QXTree::AddPasswordItem(&list, c.flags, hashText.c_str());
        EXPECT_TRUE(QXTree::IsPassword(password));
        DWORD flags = 0;
        wchar_t hash[65] = L"stale";
        EXPECT_EQ(QXTree::ReadPasswordItem(password, &flags, hash), c.accepted);
        if (c.accepted)
        {
            EXPECT_EQ(std::wstring(hash), hashText);
            EXPECT_EQ(flags, c.flags);
        }
        else
        {
            EXPECT_EQ(hash[0], L'\0');
        }
    }
}

TEST(QXTreePasswordItems, LegacyValueMustBeNonZero)
{
    QXTree list;
    DWORD value = 0;
    EXPECT_TRUE(QXTree::ReadLegacyPasswordItem(QXTree::AddLegacyPasswordItem(&list, 0xBEEF), &value));
    EXPECT_EQ(value, 0xBEEFu);
    EXPECT_FALSE(QXTree::ReadLegacyPasswordItem(QXTree::AddPasswordItem(&list, 1, L""), &value));
}

struct FilterRead
{
    int result;
    std::wstring number, name, attr;
};

FilterRead ReadFilter(const XmlTreeItem* filter)
{
    wchar_t number[8] = L"stale";
    wchar_t name[264] = L"stale";
    wchar_t attr[32] = L"stale";
    const int result = QXTree::ReadFilterItem(filter, number, 8, name, 264, attr, 32);
    return {result, number, name, attr};
}

TEST(QXTreeFilterItems, StdOfMoreThanTwoCharactersEmptiesEverything)
{
    QXTree list;
    const FilterRead twelve = ReadFilter(QXTree::AddFilterItem(&list, L"12", L"ignored", L"3,0"));
    EXPECT_EQ(twelve.result, 3);
    EXPECT_EQ(twelve.number, L"12");
    EXPECT_EQ(twelve.name, L"");
    EXPECT_EQ(twelve.attr, L"3,0");

    const FilterRead tooLong = ReadFilter(QXTree::AddFilterItem(&list, L"123", L"", L"3,0"));
    EXPECT_EQ(tooLong.result, 0);
    EXPECT_EQ(tooLong.number, L"");
    EXPECT_EQ(tooLong.name, L"");
    EXPECT_EQ(tooLong.attr, L"");

    const FilterRead own = ReadFilter(QXTree::AddFilterItem(&list, L"", L"Media files", L"2,1"));
    EXPECT_EQ(own.result, 3);
    EXPECT_EQ(own.number, L"");
    EXPECT_EQ(own.name, L"Media files");
    EXPECT_EQ(own.attr, L"2,1");
}

TEST(QXTreeFilterItems, OnlyNonEmptyFieldsAreWrittenInTheirOrder)
{
    QXTree list;
    XmlTreeItem* filter = QXTree::AddFilterItem(&list, L"", L"Mine", L"1,1");
    const wchar_t* fields[7] = {L"*.mp3", L"", nullptr, L"temp", L"", L"", L"music"};
    QXTree::AddFilterFields(&list, filter, fields);
    XmlTree* children = filter->GetChild();
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->GetCount(), 3);
    POSITION pos = children->GetHeadPos();
    XmlTreeItem* first = children->GetNextItem(pos);
    XmlTreeItem* second = children->GetNextItem(pos);
    XmlTreeItem* third = children->GetNextItem(pos);
    EXPECT_STREQ(first->GetName(), L"ApplyToFiles");
    EXPECT_STREQ(first->GetBody(), L"*.mp3");
    EXPECT_STREQ(second->GetName(), L"ExcludeFolders");
    EXPECT_STREQ(third->GetName(), L"Comment");
    EXPECT_STREQ(third->GetBody(), L"music");
}

TEST(QXTreeRoot, IvIsFoundAndCopiedWhenItFits)
{
    QXTree list;
    wchar_t iv[8] = L"stale";
    EXPECT_FALSE(QXTree::FindRoot(&list, iv, 8));
    QXTree::AddRoot(&list, L"0011");
    EXPECT_TRUE(QXTree::FindRoot(&list, iv, 8));
    EXPECT_STREQ(iv, L"0011");
}

}  // namespace
