#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/config/QXTreeItem.h"
#include "platform/classlib/Collections.h"
#include "platform/core/TreeFile.h"

namespace {

std::wstring TempFilePath(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

std::vector<BYTE> Sequence(int length, BYTE first)
{
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// A string list with the texts; CStringList cannot be copied, so it lives on the heap.
std::unique_ptr<CStringList> Strings(std::initializer_list<const wchar_t*> texts)
{
    auto list = std::make_unique<CStringList>();
    for (const wchar_t* text : texts)
        list->AddTail(CString(text));
    return list;
}

std::vector<std::wstring> Names(XmlTree* list)
{
    std::vector<std::wstring> names;
    POSITION pos = list->GetHeadPos();
    while (pos != nullptr)
        names.push_back(list->GetNextItem(pos)->GetName());
    return names;
}

std::vector<std::wstring> Texts(const CStringList& list)
{
    std::vector<std::wstring> texts;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr)
        texts.push_back(static_cast<LPCWSTR>(list.GetNext(pos)));
    return texts;
}

bool AllElementsAreOurs(XmlTree* list)
{
    POSITION pos = list->GetHeadPos();
    while (pos != nullptr)
    {
        XmlTreeItem* element = list->GetNextItem(pos);
        if (dynamic_cast<QXTreeItem*>(element) == nullptr)
            return false;
        if (element->GetChild() != nullptr && !AllElementsAreOurs(element->GetChild()))
            return false;
    }
    return true;
}

// A protection file with every kind of element, names that need escaping included.
void BuildProtectionFile(QXTree& tree)
{
    XmlTree* root = AddConfigRoot(&tree);
    QXTree::AddInfo(root, L"21.4", 3038);
    AddKeyBlockData(AddPasswordSection(root), Sequence(kKeyBlockSize, 0x10).data());

    XmlTree* users = AddUserListSection(root);
    QXTree::AddUser(users, 1, L"DOMAIN\\Ann & \"Bob\"");
    QXTree::AddUser(users, 2, L"Zo\u00eb <admins>");

    XmlTree* folders = QXTree::AddSection(root, kSectionFolders);
    XmlTreeItem* drive = QXTree::AddFolderItem(folders, L"C:", L"\\Device\\HarddiskVolume2", 3, L"0,0");
    XmlTree* driveChildren = folders->AddSubTree(drive);
    XmlTreeItem* secret = QXTree::AddFolderItem(driveChildren, L"Secret Files", L"SECRET~1", 0, L"3,2;1:1,1");
    XmlTree* secretChildren = driveChildren->AddSubTree(secret);
    QXTree::AddLegacyPasswordItem(secretChildren, 0x4321);
    XmlTreeItem* entry = QXTree::AddPasswordItem(secretChildren, 0x21, std::wstring(64, L'C').c_str());
    QXTree::AddPasswordData(secretChildren, entry, Sequence(128, 0x80).data(), 128);
    QXTree::AddFolderItem(secretChildren, L"notes.txt", L"", 0x80, L"0,3");

    XmlTree* filters = QXTree::AddSection(root, kSectionFilters);
    QXTree::AddFilterItem(filters, L"4", L"", L"3,0");
    XmlTreeItem* own = QXTree::AddFilterItem(filters, L"", L"Media", L"2,1;2:3,3");
    const wchar_t* fields[7] = {L"*.mp3;*.wav", L"", L"", L"", L"", L"", L"line one\nline two"};
    QXTree::AddFilterFields(filters, own, fields);

    QXTree::AddTrustedUsers(root, *Strings({L"SYSTEM", L"WORK\\admin"}));
    QXTree::AddTrustedPrograms(root, *Strings({L"C:\\Tools\\backup.exe"}), 1);
    QXTree::AddData(AddOptionsSection(root), L"opts=1;hotkey=0x751");
}

class QXTreeFileTest : public testing::Test
{
protected:
    void TearDown() override { ::DeleteFileW(path_.c_str()); }
    std::wstring path_ = TempFilePath(L"qx_records_config_round_trip.QX");
};

TEST_F(QXTreeFileTest, WholeProtectionFileReadsBackAsWritten)
{
    {
        QXTree tree;
        BuildProtectionFile(tree);
        ASSERT_TRUE(WriteTreeToFile(&tree, path_.c_str(), 2));
    }

    QXTree tree;
    ASSERT_TRUE(ReadTreeFromFile(&tree, path_.c_str()));
    EXPECT_TRUE(AllElementsAreOurs(&tree));
    XmlTree* root = GetConfigRoot(&tree);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Names(root), (std::vector<std::wstring>{L"Info", L"Password", L"UserList", L"Folders",
                                                     L"Filters", L"TrustedUsers", L"TrustedPrograms", L"Options"}));

    wchar_t version[260];
    int build = 0;
    ASSERT_TRUE(QXTree::ReadInfo(root, version, 260, &build));
    EXPECT_STREQ(version, L"21.4");
    EXPECT_EQ(build, 3038);

    std::vector<BYTE> block(kKeyBlockSize);
    ASSERT_TRUE(ReadKeyBlockData(FindPasswordSection(root), block.data()));
    EXPECT_EQ(block, Sequence(kKeyBlockSize, 0x10));

    XmlTree* users = FindUserListSection(root);
    ASSERT_NE(users, nullptr);
    POSITION pos = users->GetHeadPos();
    int id = 0;
    wchar_t name[260];
    ASSERT_TRUE(QXTree::ReadNextUser(users, pos, &id, name, 260));
    EXPECT_EQ(id, 1);
    EXPECT_STREQ(name, L"DOMAIN\\Ann & \"Bob\"");
    ASSERT_TRUE(QXTree::ReadNextUser(users, pos, &id, name, 260));
    EXPECT_STREQ(name, L"Zo\u00eb <admins>");
    EXPECT_FALSE(QXTree::ReadNextUser(users, pos, &id, name, 260));

    XmlTree* folders = QXTree::FindSection(root, kSectionFolders);
    ASSERT_NE(folders, nullptr);
    XmlTreeItem* drive = folders->GetItemAt(folders->GetHeadPos());
    wchar_t altName[260];
    DWORD flags = 0;
    wchar_t attr[32];
    EXPECT_EQ(QXTree::ReadFolderItem(drive, name, altName, 260, &flags, attr, 32), 3);
    EXPECT_STREQ(altName, L"\\Device\\HarddiskVolume2");
    EXPECT_EQ(flags, 3u);
    ASSERT_NE(drive->GetChild(), nullptr);
    XmlTreeItem* secret = drive->GetChild()->GetItemAt(drive->GetChild()->GetHeadPos());
    QXTree::ReadFolderItem(secret, name, altName, 260, &flags, attr, 32);
    EXPECT_STREQ(name, L"Secret Files");
    EXPECT_STREQ(attr, L"3,2;1:1,1");

    XmlTree* inside = secret->GetChild();
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(Names(inside), (std::vector<std::wstring>{L"Password", L"Password", L"Item"}));
    pos = inside->GetHeadPos();
    DWORD legacy = 0;
    EXPECT_TRUE(QXTree::ReadLegacyPasswordItem(inside->GetNextItem(pos), &legacy));
    EXPECT_EQ(legacy, 0x4321u);
    XmlTreeItem* entry = inside->GetNextItem(pos);
    wchar_t hash[65];
    ASSERT_TRUE(QXTree::ReadPasswordItem(entry, &flags, hash));
    EXPECT_EQ(flags, 0x21u);
    EXPECT_EQ(std::wstring(hash), std::wstring(64, L'C'));
    std::vector<BYTE> cipher(128);
    ASSERT_TRUE(QXTree::ReadPasswordData(inside, entry, cipher.data(), 128));
    EXPECT_EQ(cipher, Sequence(128, 0x80));
    XmlTreeItem* file = inside->GetNextItem(pos);
    QXTree::ReadFolderItem(file, name, altName, 260, &flags, attr, 32);
    EXPECT_EQ(flags, 0x80u);
    EXPECT_FALSE(file->HasAttrib(kAttrAltName));

    XmlTree* filters = QXTree::FindSection(root, kSectionFilters);
    ASSERT_NE(filters, nullptr);
    pos = filters->GetHeadPos();
    wchar_t number[8];
    wchar_t filterName[264];
    EXPECT_EQ(QXTree::ReadFilterItem(filters->GetNextItem(pos), number, 8, filterName, 264, attr, 32), 3);
    EXPECT_STREQ(number, L"4");
    XmlTreeItem* own = filters->GetNextItem(pos);
    QXTree::ReadFilterItem(own, number, 8, filterName, 264, attr, 32);
    EXPECT_STREQ(filterName, L"Media");
    EXPECT_STREQ(attr, L"2,1;2:3,3");
    ASSERT_NE(own->GetChild(), nullptr);
    EXPECT_EQ(Names(own->GetChild()), (std::vector<std::wstring>{L"ApplyToFiles", L"Comment"}));
    XmlTreeItem* comment = own->GetChild()->GetItemAt(own->GetChild()->FindIndex(1));
    EXPECT_STREQ(comment->GetBody(), L"line one\nline two");

    auto trustedUsers = Strings({L"replaced"});
    ASSERT_NE(QXTree::ReadTrustedUsers(root, *trustedUsers), nullptr);
    EXPECT_EQ(Texts(*trustedUsers), (std::vector<std::wstring>{L"SYSTEM", L"WORK\\admin"}));
    CStringList programs;
    int notListed = 0;
    ASSERT_NE(QXTree::ReadTrustedPrograms(root, programs, &notListed), nullptr);
    EXPECT_EQ(notListed, 1);
    EXPECT_EQ(Texts(programs), (std::vector<std::wstring>{L"C:\\Tools\\backup.exe"}));

    XmlTree* options = FindOptionsSection(root);
    ASSERT_NE(options, nullptr);
    XmlTreeItem* data = options->GetItemAt(options->GetHeadPos());
    EXPECT_TRUE(QXTree::IsData(data));
    EXPECT_STREQ(QXTree::GetItemBody(data), L"opts=1;hotkey=0x751");
}

TEST(QXTreeStringLists, AbsentListLeavesTheStringsAndAPresentOneReplacesThem)
{
    QXTree list;
    auto strings = Strings({L"former"});
    int notListed = 7;
    EXPECT_EQ(QXTree::ReadStringList(&list, kSectionTrustedUsers, *strings), nullptr);
    EXPECT_EQ(QXTree::ReadTrustedPrograms(&list, *strings, &notListed), nullptr);
    EXPECT_EQ(notListed, 0);
    EXPECT_EQ(Texts(*strings), (std::vector<std::wstring>{L"former"}));

    QXTree::AddTrustedPrograms(&list, *Strings({}), 0);
    ASSERT_NE(QXTree::ReadTrustedPrograms(&list, *strings, &notListed), nullptr);
    EXPECT_EQ(notListed, 0);
    EXPECT_TRUE(strings->IsEmpty());
}

}  // namespace
