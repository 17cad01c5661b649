#include "platform/core/RegTree.h"
#include "platform/core/TreeFile.h"
#include "platform/util/RegKey.h"
#include "tests/common/Growth.h"
#include "tests/common/MemoryVisits.h"
#include "tests/core/TempFolder.h"
#include "tests/core/TreeTestHelpers.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kTestRoot[] = L"Software\\Tavelor\\QxCoreRegTreeTest";

class RegistryTree : public ::testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override {
        RegKey key(HKEY_CURRENT_USER, L"Software\\Tavelor", RegKey::modeWrite);
        key.DelSubKey(L"QxCoreRegTreeTest");
    }
};

TEST_F(RegistryTree, SubtreeSurvivesAFileAndComesBackValueForValue) {
    {
        RegKey key(HKEY_CURRENT_USER, (std::wstring(kTestRoot) + L"\\Quorvex\\Frame Window").c_str(),
                   RegKey::modeWrite);
        ASSERT_TRUE(key.IsReady());
        key.PutString(L"Title", L"<Quorvex> & \"friends\"\r\n");
        key.PutDWORD(L"Flags", 0xFFFFFFFF);
        const BYTE layout[] = {0x12, 0x34, 0x00, 0x00, 0xFF};
        key.PutBin(L"ToolBar", layout, sizeof layout);
        key.PutBin(L"Empty", nullptr, 0);
        const ULONGLONG big = 0x0123456789ABCDEFull;
        key.PutBin(L"Big", &big, sizeof big, REG_QWORD);
        RegKey deeper(HKEY_CURRENT_USER, (std::wstring(kTestRoot) + L"\\Quorvex\\Options\\Deeper").c_str(),
                      RegKey::modeWrite);
        deeper.PutDWORD(L"AppOpts", 0x801);
    }
    qx::coretest::TempFolder folder;
    const std::wstring path = folder.File(L"Qvex.CFG");
    std::wstring before;
    {
        RegKey root(HKEY_CURRENT_USER, kTestRoot, RegKey::modeWrite);
        RegXmlTree tree;
        ASSERT_TRUE(ReadRegSubKeyToTree(root, L"Quorvex", &tree, nullptr, 0));
        before = qx::coretest::DumpTree(&tree);
        ASSERT_TRUE(WriteTreeToFile(&tree, path.c_str(), 2));
        ASSERT_TRUE(root.DelSubKey(L"Quorvex"));
    }
    {
        RegKey root(HKEY_CURRENT_USER, kTestRoot, RegKey::modeWrite);
        RegXmlTree tree;
        ASSERT_TRUE(ReadTreeFromFile(&tree, path.c_str()));
        ASSERT_TRUE(WriteRegSubKeyFromTree(root, &tree));
        RegXmlTree again;
        ASSERT_TRUE(ReadRegSubKeyToTree(root, L"Quorvex", &again));
        EXPECT_EQ(qx::coretest::DumpTree(&again), before);
    }
    RegKey frame(HKEY_CURRENT_USER, (std::wstring(kTestRoot) + L"\\Quorvex\\Frame Window").c_str());
    EXPECT_EQ(frame.GetString(L"Title"), L"<Quorvex> & \"friends\"\r\n");
    EXPECT_EQ(frame.GetDWORD(L"Flags"), 0xFFFFFFFFu);
    BYTE layout[8] = {};
    DWORD type = 0;
    EXPECT_EQ(frame.GetBin(L"ToolBar", layout, sizeof layout, &type), 5u);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(layout[4], 0xFF);
    ULONGLONG big = 0;
    EXPECT_EQ(frame.GetBin(L"Big", &big, sizeof big, &type), 8u);
    EXPECT_EQ(big, 0x0123456789ABCDEFull);
}

TEST_F(RegistryTree, RefusesTreesThatAreNotRegistryTreesAndMissingKeys) {
    RegKey root(HKEY_CURRENT_USER, kTestRoot, RegKey::modeWrite);
    RegXmlTree tree;
    EXPECT_FALSE(ReadRegSubKeyToTree(root, L"Missing", &tree));
    EXPECT_FALSE(WriteRegSubKeyFromTree(root, &tree)) << "empty tree";

    struct Case {
        const char* what;
        const wchar_t* element;
        const wchar_t* type;
        const wchar_t* body;
    };
    const Case cases[] = {
        {"other element", L"Other", L"4", L"1"},
        {"bad number", L"Value", L"4", L"12x"},
        {"number too big", L"Value", L"4", L"4294967296"},
        {"odd hex", L"Value", L"3", L"ABC"},
        {"not hex", L"Value", L"3", L"ZZ"},
    };
    for (const Case& c : cases) {
        RegXmlTree bad;
        XmlTreeItem* key = bad.AddItem(L"Key");
        key->SetAttrib(L"Name", L"Bad");
        XmlTreeItem* value = bad.AddSubTree(key)->AddItem(c.element, c.body);
        value->SetAttrib(L"Name", L"v");
        value->SetAttrib(L"Type", c.type);
        EXPECT_FALSE(WriteRegSubKeyFromTree(root, &bad)) << c.what;
    }

    // A key name with a backslash would become a path of keys that reads back as another tree.
    for (const wchar_t* name : {L"Outer\\Inner", L"\\Lead", L"Trail\\"}) {
        RegXmlTree nested;
        XmlTreeItem* top = nested.AddItem(L"Key");
        top->SetAttrib(L"Name", L"Named");
        nested.AddSubTree(top)->AddItem(L"Key")->SetAttrib(L"Name", name);
        EXPECT_FALSE(WriteRegSubKeyFromTree(root, &nested)) << testing::PrintToString(name);
        RegKey named(HKEY_CURRENT_USER, (std::wstring(kTestRoot) + L"\\Named").c_str());
        DWORD subkeys = 0;
        if (named.IsReady())
            ::RegQueryInfoKeyW(named.GetHandle(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(subkeys, 0u) << testing::PrintToString(name) << ": no key made of its parts";
    }
}

// A registry tree whose elements and lists lie in watched memory, and nothing else: the buffers
// the read hands the registry to fill, and the data the write hands it, come from the heap, as
// the system must not be given watched memory. Its lists below are trees of the same kind.
class WatchedElementsTree : public RegXmlTree {
public:
    explicit WatchedElementsTree(qx::test::MemoryVisits& visits) : visits_(visits) { visits_.StopAllocating(); }
    XmlTreeItem* AddItem(const wchar_t* name, const wchar_t* body = nullptr) override {
        visits_.ResumeAllocating();
        XmlTreeItem* item = RegXmlTree::AddItem(name, body);
        visits_.StopAllocating();
        return item;
    }
    XmlTree* AddSubTree(XmlTreeItem* item) override {
        if (item && !item->GetChild()) {
            visits_.ResumeAllocating();
            item->SetChild(new WatchedElementsTree(visits_));
        }
        visits_.StopAllocating();
        return item ? item->GetChild() : nullptr;
    }

private:
    qx::test::MemoryVisits& visits_;
};

// A key with many values, as the settings of a large configuration have it, reads into a tree and
// writes back with work proportional to its values: the tree's elements are watched while the
// read builds it and while the write walks it, so a rescan of the key's list per value shows as
// visits that grow with the key.
TEST_F(RegistryTree, WideKeysReadAndWriteInLinearTime) {
    RegKey root(HKEY_CURRENT_USER, kTestRoot, RegKey::modeWrite);
    ASSERT_TRUE(root.IsReady());
    const std::wstring widePath = std::wstring(kTestRoot) + L"\\Wide";
    const auto valuesThere = [&] {
        RegKey wide(HKEY_CURRENT_USER, widePath.c_str());
        DWORD values = 0;
        ::RegQueryInfoKeyW(wide.GetHandle(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                           nullptr, nullptr, nullptr);
        return static_cast<int>(values);
    };
    // Sixteen times the values: a rescan of the key per value gives about 16, well clear of the
    // limit (at eight times, a rescan of the list of elements alone came to 3.6).
    constexpr int kFew = 500, kMany = 8000;
    const double readGrowth = qx::test::PerItemGrowth(kFew, kMany, [&](int count) -> std::uint64_t {
        root.DelSubKey(L"Wide");
        {
            RegKey wide(HKEY_CURRENT_USER, widePath.c_str(), RegKey::modeWrite);
            for (int i = 0; i < count; ++i)
                EXPECT_TRUE(wide.PutString((L"Value " + std::to_wstring(i)).c_str(), L"text"));
        }
        qx::test::MemoryVisits visits;
        WatchedElementsTree tree(visits);
        EXPECT_TRUE(ReadRegSubKeyToTree(root, L"Wide", &tree));
        EXPECT_EQ(tree.CountAll(), count + 1);
        return visits.Visits();
    });
    const double writeGrowth = qx::test::PerItemGrowth(kFew, kMany, [&](int count) -> std::uint64_t {
        root.DelSubKey(L"Wide");
        qx::test::MemoryVisits visits;
        WatchedElementsTree tree(visits);
        XmlTreeItem* key = tree.AddItem(L"Key");
        key->SetAttrib(L"Name", L"Wide");
        XmlTree* values = tree.AddSubTree(key);
        for (int i = 0; i < count; ++i) {
            XmlTreeItem* value = values->AddItem(L"Value", L"text");
            value->SetAttrib(L"Name", (L"Value " + std::to_wstring(i)).c_str());
            value->SetAttribUInt(L"Type", REG_SZ);
        }
        visits.Reset();
        EXPECT_TRUE(WriteRegSubKeyFromTree(root, &tree));
        const std::uint64_t walked = visits.Visits();
        EXPECT_EQ(valuesThere(), count);
        return walked;
    });
    EXPECT_LT(readGrowth, 3.0);
    EXPECT_LT(writeGrowth, 3.0);
}

} // namespace
