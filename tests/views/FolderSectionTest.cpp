// The "Folders" section: written and read back with levels and passwords, the malformed forms
// that fail a load, and the folders and files that the configuration names but the disk lacks.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "app/AdminApp.h"
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/doc/AdminDoc.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/Crypto.h"
#include "platform/core/Folders.h"
#include "platform/core/Options.h"
#include "platform/core/TreeFile.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/SysProgress.h"
#include "res/resource.h"
#include "tests/common/Allocations.h"
#include "tests/common/Growth.h"
#include "tests/common/HeldAppearTimer.h"
#include "tests/common/MemoryVisits.h"
#include "tests/common/MessageCount.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "views/folders/MissingItems.h"

using viewtest::ConsoleFixture;
using viewtest::FileBytes;
using viewtest::ScratchFolder;

namespace {

// The components of a path as the tree names them ("C:", "users", ...).
std::vector<std::wstring> Components(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;)
    {
        const size_t end = path.find(L'\\', start);
        parts.push_back(path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            return parts;
        start = end + 1;
    }
}

// The child list of the element named name in list, or null; count receives how many "Item"
// elements the list holds.
XmlTree* ItemList(XmlTree* list, const std::wstring& name, int* count = nullptr)
{
    XmlTree* found = nullptr;
    int items = 0;
    for (POSITION pos = list->GetHeadPos(); pos != nullptr;)
    {
        XmlTreeItem* element = list->GetNextItem(pos);
        if (!QXTree::IsItem(element))
            continue;
        ++items;
        wchar_t text[260] = {};
        element->GetAttrib(kAttrName, text, 260);
        if (_wcsicmp(text, name.c_str()) == 0)
            found = element->GetChild() != nullptr ? element->GetChild() : list;
    }
    if (count != nullptr)
        *count = items;
    return found;
}

bool LoadFails(CAdminViewFolders* view, XmlTree* tree)
{
    try
    {
        view->LoadFromTree(tree);
    }
    catch (CException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}

class FolderSection : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        app->uiOptions.SetAll(0);
        app->SetMarkModifiedAfterLoad(FALSE);
    }

    FolderItemData* Record(const std::wstring& path, BOOL create = TRUE)
    {
        return view->GetItemData(FindTreeItemByPath(Tree(), path.c_str(), create));
    }

    // A configuration tree whose "Folders" section holds the item chain down to folder, each
    // level unrestricted; returns the list below the deepest one.
    XmlTree* ChainTo(QXTree& tree, const std::wstring& folder)
    {
        XmlTree* list = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
        for (const std::wstring& part : Components(folder))
            list = list->AddSubTree(QXTree::AddFolderItem(list, part.c_str(), nullptr, 0, L"0,0"));
        return list;
    }

    // The folders section down to a folder of a Group Policy tree, which the disk does not have.
    static XmlTree* PolicyChain(QXTree& tree)
    {
        XmlTree* list = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
        for (const wchar_t* part : {L"Q:", L"Wide"})
            list = list->AddSubTree(QXTree::AddFolderItem(list, part, nullptr, 0, L"0,0"));
        return list;
    }

    ScratchFolder scratch;
};

}  // namespace

TEST_F(FolderSection, WrittenWithOnlyTheProtectedBranchesAndReadBack)
{
    scratch.MakeFolder(L"Data\\Secret");
    scratch.MakeFolder(L"Data\\Open");
    scratch.MakeFolder(L"Plain");
    const std::wstring secretPath = scratch.Sub(L"Data\\Secret");
    FolderItemData* secret = Record(secretPath);
    ASSERT_NE(secret, nullptr);
    Record(scratch.Sub(L"Data\\Open"));
    Record(scratch.Sub(L"Plain"));
    secret->SetLevels(0, 2, 3);
    secret->SetLevels(4, 3, 1);
    secret->passwords = std::make_unique<FolderPasswordList>();
    secret->passwords->SetEntry(0, L"first secret", FolderPasswordEntry::kAnyLocalUser);
    secret->passwords->SetEntry(1, L"", FolderPasswordEntry::kAnyNetworkUser | FolderPasswordEntry::kReadOnly);

    QXTree tree;
    AddConfigRoot(&tree);
    view->SaveToTree(&tree);

    // One "Item" per level down to the secret folder; the unrestricted siblings are left out.
    XmlTree* list = QXTree::FindSection(GetConfigRoot(&tree), kSectionFolders);
    ASSERT_NE(list, nullptr);
    for (const std::wstring& part : Components(secretPath))
    {
        int items = 0;
        list = ItemList(list, part, &items);
        ASSERT_NE(list, nullptr) << part;
        EXPECT_EQ(items, 1) << "beside " << part;
    }
    int passwords = 0;
    int sealedTexts = 0;
    for (POSITION pos = list->GetHeadPos(); pos != nullptr;)
    {
        XmlTreeItem* element = list->GetNextItem(pos);
        if (!QXTree::IsPassword(element))
            continue;
        ++passwords;
        if (element->GetChild() != nullptr)
            ++sealedTexts;
    }
    EXPECT_EQ(passwords, 2);
    EXPECT_EQ(sealedTexts, 1) << "only a text that is known is stored, and only sealed";

    // Read back with the same key.
    ResetFolderTree(view, FALSE);
    view->LoadFromTree(&tree);
    FolderItemData* loaded = Record(secretPath, FALSE);
    ASSERT_NE(loaded, nullptr);
    BYTE access = 0, visibility = 0;
    loaded->GetLevels(0, &access, &visibility);
    EXPECT_EQ(access, 2);
    EXPECT_EQ(visibility, 3);
    loaded->GetLevels(4, &access, &visibility);
    EXPECT_EQ(access, 3);
    EXPECT_EQ(visibility, 1);
    ASSERT_TRUE(loaded->HasPasswords());
    ASSERT_EQ(loaded->passwords->GetCount(), 2u);
    const FolderPasswordEntry& first = loaded->passwords->GetEntry(0);
    EXPECT_STREQ(first.GetText(), L"first secret");
    EXPECT_EQ(first.GetFlags(), FolderPasswordEntry::kAnyLocalUser);
    BYTE hash[32];
    ASSERT_TRUE(CalcFolderPWHash(hash, L"first secret"));
    EXPECT_EQ(std::memcmp(first.GetHash(), hash, 32), 0);
    EXPECT_EQ(loaded->passwords->GetEntry(1).GetFlags(),
              FolderPasswordEntry::kAnyNetworkUser | FolderPasswordEntry::kReadOnly);
    EXPECT_FALSE(app->GetMarkModifiedAfterLoad());

    // Without the key the texts load empty; flags and hashes stay.
    std::memset(g_pMainFrame->keyBlock.data, 0, sizeof g_pMainFrame->keyBlock.data);
    view->LoadFromTree(&tree);
    loaded = Record(secretPath, FALSE);
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->HasPasswords());
    EXPECT_STREQ(loaded->passwords->GetEntry(0).GetText(), L"");
    EXPECT_EQ(std::memcmp(loaded->passwords->GetEntry(0).GetHash(), hash, 32), 0);
    EXPECT_EQ(loaded->passwords->GetEntry(0).GetFlags(), FolderPasswordEntry::kAnyLocalUser);
}

TEST_F(FolderSection, TextsAreNotStoredUnderAnAllZeroKey)
{
    scratch.MakeFolder(L"Secret");
    FolderItemData* secret = Record(scratch.Sub(L"Secret"));
    ASSERT_NE(secret, nullptr);
    secret->passwords = std::make_unique<FolderPasswordList>();
    secret->passwords->SetEntry(0, L"readable", FolderPasswordEntry::kAnyLocalUser);
    std::memset(g_pMainFrame->keyBlock.data, 0, sizeof g_pMainFrame->keyBlock.data);

    QXTree tree;
    AddConfigRoot(&tree);
    view->SaveToTree(&tree);
    XmlTree* list = QXTree::FindSection(GetConfigRoot(&tree), kSectionFolders);
    for (const std::wstring& part : Components(scratch.Sub(L"Secret")))
    {
        list = ItemList(list, part);
        ASSERT_NE(list, nullptr) << part;
    }
    XmlTreeItem* password = list->FindItem(kElemPassword);
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->GetChild(), nullptr);
}

TEST_F(FolderSection, LegacyLockSurvivesAWriteAndARead)
{
    scratch.MakeFolder(L"Old");
    const std::wstring path = scratch.Sub(L"Old");
    QXTree tree;
    XmlTree* list = ChainTo(tree, path);
    QXTree::AddLegacyPasswordItem(list, 7);
    view->LoadFromTree(&tree);
    ASSERT_EQ(Record(path, FALSE)->legacyLock, 7u);

    QXTree written;
    AddConfigRoot(&written);
    view->SaveToTree(&written);
    view->LoadFromTree(&written);
    FolderItemData* record = Record(path, FALSE);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->legacyLock, 7u);
}

TEST_F(FolderSection, MalformedSectionsFailTheLoad)
{
    const wchar_t* const validHash = L"00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";
    struct Case
    {
        const char* what;
        void (*build)(XmlTree* folders, const wchar_t* hash);
    };
    const Case cases[] = {
        {"a password of the computer itself",
         [](XmlTree* folders, const wchar_t* hash) { QXTree::AddPasswordItem(folders, 1, hash); }},
        {"a legacy lock of the computer itself",
         [](XmlTree* folders, const wchar_t*) { QXTree::AddLegacyPasswordItem(folders, 1); }},
        {"an item without levels",
         [](XmlTree* folders, const wchar_t*) { folders->AddItem(kElemItem)->SetAttrib(kAttrName, L"C:"); }},
        {"a level above 3",
         [](XmlTree* folders, const wchar_t*) { QXTree::AddFolderItem(folders, L"C:", nullptr, 0, L"4,1"); }},
        {"levels that do not parse",
         [](XmlTree* folders, const wchar_t*) { QXTree::AddFolderItem(folders, L"C:", nullptr, 0, L"full"); }},
        {"a password without hash on a folder without legacy lock",
         [](XmlTree* folders, const wchar_t*) {
             XmlTreeItem* c = QXTree::AddFolderItem(folders, L"C:", nullptr, 0, L"0,0");
             QXTree::AddPasswordItem(folders->AddSubTree(c), 1, nullptr);
         }},
        {"a password with flags 0",
         [](XmlTree* folders, const wchar_t* hash) {
             XmlTreeItem* c = QXTree::AddFolderItem(folders, L"C:", nullptr, 0, L"0,0");
             QXTree::AddPasswordItem(folders->AddSubTree(c), 0, hash);
         }},
        {"a name longer than a path",
         [](XmlTree* folders, const wchar_t*) {
             const std::wstring name(300, L'n');
             XmlTreeItem* c = QXTree::AddFolderItem(folders, L"C:", nullptr, 0, L"0,0");
             QXTree::AddFolderItem(folders->AddSubTree(c), name.c_str(), nullptr, 0, L"1,1");
         }},
    };
    app->uiOptions.SetAll(kAppOptKeepMissing);
    for (const Case& c : cases)
    {
        QXTree tree;
        c.build(QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders), validHash);
        EXPECT_TRUE(LoadFails(view, &tree)) << c.what;
    }
    QXTree noRoot;
    EXPECT_TRUE(LoadFails(view, &noRoot)) << "no root element";

    QXTree noSection;
    AddConfigRoot(&noSection);
    EXPECT_FALSE(LoadFails(view, &noSection)) << "a configuration without folders";
}

// What the tree shows of each item once loaded: its state image (the effective access for the
// shown user, 3 higher for a folder with passwords) and bold for settings of its own. Items made
// by the load below a folder on the disk, inheriting through levels, passwords read after their
// folder, and the folder on the disk taking its levels from the file.
TEST_F(FolderSection, LoadedItemsShowTheirLevelsForTheShownUser)
{
    app->uiOptions.SetAll(kAppOptKeepMissing);
    QXTree tree;
    // The scratch folder (on the disk) takes its own levels for user 4 from the file.
    XmlTree* list = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
    const std::vector<std::wstring> parts = Components(scratch.Path());
    for (size_t i = 0; i < parts.size(); ++i)
        list = list->AddSubTree(
            QXTree::AddFolderItem(list, parts[i].c_str(), nullptr, 0, i + 1 == parts.size() ? L"0,0;4:2,0" : L"0,0"));
    XmlTreeItem* keptElement = QXTree::AddFolderItem(list, L"Kept", nullptr, 0, L"2,0");
    QXTree::AddFolderItem(list, L"Sibling", nullptr, 0, L"0,0");
    XmlTree* kept = list->AddSubTree(keptElement);
    XmlTree* below = kept->AddSubTree(QXTree::AddFolderItem(kept, L"Below", nullptr, 0, L"0,0;4:3,3"));
    QXTree::AddFolderItem(below, L"deep.doc", nullptr, AttrItemData::kKindFile, L"0,0");
    QXTree::AddFolderItem(kept, L"plain.doc", nullptr, AttrItemData::kKindFile, L"0,0");
    QXTree::AddPasswordItem(kept, 1, std::wstring(64, L'A').c_str());

    const WORD shownBefore = g_pMainFrame->currentUser;
    g_pMainFrame->currentUser = 4;
    view->LoadFromTree(&tree);
    g_pMainFrame->currentUser = shownBefore;

    struct Shown
    {
        const wchar_t* path;  // below the scratch folder; empty: the folder itself
        UINT stateImage;
        bool bold;
    };
    const Shown cases[] = {
        {L"", 2, true},
        {L"Kept", 5, true},
        {L"Kept\\Below", 3, true},
        {L"Kept\\Below\\deep.doc", 3, false},
        {L"Kept\\plain.doc", 2, false},
        {L"Sibling", 2, false},
    };
    for (const Shown& c : cases)
    {
        const std::wstring path = c.path[0] != L'\0' ? scratch.Sub(c.path) : scratch.Path();
        const HTREEITEM item = FindTreeItemByPath(Tree(), path.c_str(), FALSE);
        ASSERT_NE(item, nullptr) << path;
        // Asked of the control itself: what the user sees.
        const UINT state = Tree().GetItemState(item, TVIS_BOLD | TVIS_STATEIMAGEMASK);
        EXPECT_EQ(state >> 12, c.stateImage) << path;
        EXPECT_EQ((state & TVIS_BOLD) != 0, c.bold) << path;
    }
}

// A folder kept though the disk lacks it shows an expand button only for the items the file
// gives it, a password being none.
TEST_F(FolderSection, KeptMissingFoldersHaveAButtonOnlyForTheirItems)
{
    app->uiOptions.SetAll(kAppOptKeepMissing);
    QXTree tree;
    XmlTree* list = ChainTo(tree, scratch.Path());
    QXTree::AddFolderItem(list, L"Empty", nullptr, 0, L"2,0");
    XmlTree* withFile = list->AddSubTree(QXTree::AddFolderItem(list, L"WithFile", nullptr, 0, L"0,0"));
    QXTree::AddFolderItem(withFile, L"kept.doc", nullptr, AttrItemData::kKindFile, L"3,0");
    XmlTree* withPassword = list->AddSubTree(QXTree::AddFolderItem(list, L"PasswordOnly", nullptr, 0, L"0,0"));
    QXTree::AddPasswordItem(withPassword, 1, std::wstring(64, L'A').c_str());
    XmlTree* nested = list->AddSubTree(QXTree::AddFolderItem(list, L"Nested", nullptr, 0, L"0,0"));
    nested = nested->AddSubTree(QXTree::AddFolderItem(nested, L"Inner", nullptr, 0, L"0,0"));
    QXTree::AddFolderItem(nested, L"deep.doc", nullptr, AttrItemData::kKindFile, L"2,0");
    view->LoadFromTree(&tree);

    const struct
    {
        const wchar_t* path;
        bool button;
    } cases[] = {
        {L"Empty", false}, {L"WithFile", true}, {L"PasswordOnly", false},
        {L"Nested", true}, {L"Nested\\Inner", true},
    };
    for (const auto& c : cases)
    {
        const HTREEITEM item = FindTreeItemByPath(Tree(), scratch.Sub(c.path).c_str(), FALSE);
        ASSERT_NE(item, nullptr) << c.path;
        TVITEMW fields = {};
        fields.mask = TVIF_CHILDREN | TVIF_HANDLE;
        fields.hItem = item;
        ASSERT_TRUE(Tree().GetItem(&fields));
        EXPECT_EQ(fields.cChildren != 0, c.button) << c.path;
    }
}

TEST_F(FolderSection, DriveItemTakesItsSettingsOnTheExistingDriveNode)
{
    QXTree tree;
    QXTree::AddFolderItem(QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders), L"C:", nullptr, 0, L"2,0");
    view->LoadFromTree(&tree);
    CTreeCtrl& tree2 = Tree();
    const HTREEITEM root = tree2.GetRootItem();
    int drivesNamedC = 0;
    for (HTREEITEM child = tree2.GetChildItem(root); child != nullptr; child = tree2.GetNextSiblingItem(child))
        if (_wcsicmp(view->GetItemData(child)->GetName(), L"C:") == 0)
            ++drivesNamedC;
    EXPECT_EQ(drivesNamedC, 1);
    EXPECT_EQ(Record(L"C:", FALSE)->defaultEntry.access, 2);
    EXPECT_EQ(Record(L"C:", FALSE)->GetDriveType(), static_cast<DWORD>(DRIVE_FIXED)) << "its flags stay";
}

// One missing folder or file answered in the missing-folder dialog.
struct MissingCase
{
    const char* what;
    BOOL isFile;
    int answer;        // the dialog's answer button
    bool kept;
    bool markedModified;
    DWORD optionsAfter;
};

TEST_F(FolderSection, MissingItemsAreSettledByTheAnswerGiven)
{
    const MissingCase cases[] = {
        {"folder, keep it", FALSE, IDC_FIND_KEEP_IT, true, false, 0},
        {"folder, skip it", FALSE, IDC_FIND_SKIP_IT, false, true, 0},
        {"folder, keep all", FALSE, IDC_FIND_KEEP_ALL, true, false, 0},
        {"file, always keep all", TRUE, IDC_FIND_ALWAYS_KEEP_ALL, true, false, kAppOptKeepMissing},
        {"file, skip all", TRUE, IDC_FIND_SKIP_ALL, false, true, 0},
        {"file, always skip all", TRUE, IDC_FIND_ALWAYS_SKIP_ALL, false, true, kAppOptSkipMissing},
    };
    for (const MissingCase& c : cases)
    {
        app->uiOptions.SetAll(0);
        app->SetMarkModifiedAfterLoad(FALSE);
        QXTree tree;
        XmlTree* list = ChainTo(tree, scratch.Path());
        // Two missing items: an answer for all settles the second one without a question.
        const wchar_t* names[] = {L"gone1", L"gone2"};
        for (const wchar_t* name : names)
            QXTree::AddFolderItem(list, name, nullptr, c.isFile ? AttrItemData::kKindFile : 0, L"3,3");

        qx::prompt::ScriptedResponder script;
        script.Then(c.answer);
        const bool forAll = c.answer != IDC_FIND_KEEP_IT && c.answer != IDC_FIND_SKIP_IT;
        if (!forAll)
            script.Then(c.answer);
        view->LoadFromTree(&tree);

        EXPECT_EQ(script.Unexpected(), 0u) << c.what;
        EXPECT_EQ(script.Pending(), 0u) << c.what;
        const std::vector<qx::prompt::Question> asked = script.Asked();
        ASSERT_FALSE(asked.empty()) << c.what;
        EXPECT_EQ(asked[0].text, scratch.Sub(L"gone1")) << c.what;
        EXPECT_EQ(asked[0].caption, c.isFile ? L"file" : L"folder") << c.what;

        const HTREEITEM folder = FindTreeItemByPath(Tree(), scratch.Path().c_str(), FALSE);
        ASSERT_NE(folder, nullptr) << c.what;
        for (const wchar_t* name : names)
        {
            const HTREEITEM item = FindChildByName(Tree(), folder, name);
            EXPECT_EQ(item != nullptr, c.kept) << c.what << " " << name;
            if (item != nullptr)
            {
                EXPECT_EQ(view->GetItemData(item)->defaultEntry.access, 3) << c.what;
                EXPECT_EQ(view->GetItemData(item)->IsFile(), c.isFile) << c.what;
            }
        }
        EXPECT_EQ(app->GetMarkModifiedAfterLoad() != FALSE, c.markedModified) << c.what;
        EXPECT_EQ(app->uiOptions.GetAll(), c.optionsAfter) << c.what;
    }
}

TEST_F(FolderSection, ExistingItemsAreKeptWhateverTheAnswerForMissingOnes)
{
    // Files are never read from the disk, so every configured file is missing from the tree:
    // with "always skip" on, one that exists must still keep its settings.
    scratch.MakeFile(L"here.txt");
    app->uiOptions.SetAll(kAppOptSkipMissing);
    QXTree tree;
    XmlTree* list = ChainTo(tree, scratch.Path());
    QXTree::AddFolderItem(list, L"here.txt", nullptr, AttrItemData::kKindFile, L"2,1");
    QXTree::AddFolderItem(list, L"gone", nullptr, 0, L"3,3");

    qx::prompt::ScriptedResponder script;
    view->LoadFromTree(&tree);
    EXPECT_TRUE(script.Asked().empty());

    const HTREEITEM folder = FindTreeItemByPath(Tree(), scratch.Path().c_str(), FALSE);
    const HTREEITEM file = FindChildByName(Tree(), folder, L"here.txt");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(view->GetItemData(file)->defaultEntry.access, 2);
    EXPECT_EQ(FindChildByName(Tree(), folder, L"gone"), nullptr);
    EXPECT_TRUE(app->GetMarkModifiedAfterLoad());
}

TEST_F(FolderSection, RelocatedItemsTakeTheirNewPlace)
{
    scratch.MakeFolder(L"Moved");
    scratch.MakeFolder(L"Elsewhere");
    const std::wstring newFile = scratch.MakeFile(L"Elsewhere\\renamed document.txt");
    QXTree tree;
    XmlTree* list = ChainTo(tree, scratch.Path());
    QXTree::AddFolderItem(list, L"Original", nullptr, 0, L"3,3");
    QXTree::AddFolderItem(list, L"old.txt", L"OLD~1.TXT", AttrItemData::kKindFile, L"2,1");

    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, scratch.Sub(L"NotThereEither"));  // a typed path that does not exist...
    script.Then(IDOK, scratch.Sub(L"Moved"));           // ...asks again
    script.Then(IDOK, newFile);
    view->LoadFromTree(&tree);
    EXPECT_EQ(script.Unexpected(), 0u);
    ASSERT_EQ(script.Asked().size(), 3u);
    EXPECT_EQ(script.Asked()[1].text, scratch.Sub(L"NotThereEither"));

    FolderItemData* moved = Record(scratch.Sub(L"Moved"), FALSE);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->defaultEntry.access, 3);
    EXPECT_EQ(Record(scratch.Sub(L"Original"), FALSE), nullptr);

    const HTREEITEM folder = FindTreeItemByPath(Tree(), scratch.Sub(L"Elsewhere").c_str(), FALSE);
    const HTREEITEM file = FindChildByName(Tree(), folder, L"renamed document.txt");
    ASSERT_NE(file, nullptr);
    const FolderItemData* record = view->GetItemData(file);
    EXPECT_EQ(record->defaultEntry.access, 2);
    EXPECT_TRUE(record->IsFile());
    wchar_t shortName[14] = {};
    ASSERT_TRUE(GetAltFileName(shortName, 14, newFile.c_str()));
    EXPECT_STREQ(record->GetAltName(), shortName) << "the short name of the new place";
    EXPECT_TRUE(app->GetMarkModifiedAfterLoad());
}

TEST_F(FolderSection, RelocationTooDeepForTheProtectionFileIsRefused)
{
    // "Original" holds a branch so deep that, moved two levels further down, the deepest element
    // would nest deeper than a protection file can hold: that place is refused and asked again.
    scratch.MakeFolder(L"A");
    scratch.MakeFolder(L"A\\B");
    scratch.MakeFolder(L"A\\B\\Moved");
    const std::wstring original = scratch.Sub(L"Original");
    const int branchLevels = kMaxTreeFileDepth - 2 - (PathLevels(original) + 1);
    QXTree tree;
    XmlTree* list = ChainTo(tree, scratch.Path());
    XmlTreeItem* element = QXTree::AddFolderItem(list, L"Original", nullptr, 0, L"3,3");
    for (int level = 0; level < branchLevels; ++level)
        element = QXTree::AddFolderItem(list->AddSubTree(element), L"x", nullptr, 0, L"3,3");
    ASSERT_EQ(SubtreeLevels(list), branchLevels + 1);

    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, scratch.Sub(L"A\\B\\Moved"));   // refused: too deep
    script.Then(IDOK);                                     // the message
    script.Then(IDC_FIND_SKIP_IT);                         // asked again
    view->LoadFromTree(&tree);

    EXPECT_EQ(script.Unexpected(), 0u);
    const std::vector<qx::prompt::Question> asked = script.Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[1].kind, qx::prompt::Kind::MessageBox);
    EXPECT_NE(asked[1].text.find(scratch.Sub(L"A\\B\\Moved")), std::wstring::npos);
    EXPECT_EQ(asked[2].text, original) << "the question is asked again for the old place";
    const FolderItemData* moved = Record(scratch.Sub(L"A\\B\\Moved"), FALSE);
    EXPECT_TRUE(moved == nullptr || moved->defaultEntry.access != 3) << "the settings did not move";
    EXPECT_EQ(PathLevels(L"C:\\a\\b"), 3);
    EXPECT_EQ(PathLevels(L"C:\\a\\b\\"), 3);
}

TEST_F(FolderSection, GroupPolicyLoadKeepsEverythingWithoutTheDisk)
{
    app->gpoMode = 1;
    QXTree tree;
    XmlTree* folders = QXTree::AddSection(AddConfigRoot(&tree), kSectionFolders);
    XmlTreeItem* q = QXTree::AddFolderItem(folders, L"Q:", nullptr, 3, L"0,0");
    XmlTreeItem* data = QXTree::AddFolderItem(folders->AddSubTree(q), L"Data", nullptr, 0, L"1,3");
    QXTree::AddFolderItem(q->GetChild()->AddSubTree(data), L"report.doc", nullptr, AttrItemData::kKindFile, L"3,0");

    qx::prompt::ScriptedResponder script;
    view->LoadFromTree(&tree);
    EXPECT_TRUE(script.Asked().empty());
    CTreeCtrl& tree2 = Tree();
    EXPECT_EQ(ChildLabels(tree2.GetRootItem()), L"Q:");
    const HTREEITEM file = FindTreeItemByPath(tree2, L"Q:\\Data\\report.doc", FALSE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(view->GetItemData(file)->defaultEntry.access, 3);
    EXPECT_TRUE(tree2.GetItemState(tree2.GetParentItem(file), TVIS_EXPANDED) & TVIS_EXPANDED)
        << "the whole tree is expanded";
    EXPECT_EQ(app->uiOptions.GetAll(), 0u) << "no option is stored in Group Policy mode";
}

TEST_F(FolderSection, AFailedImportPutsBackTheFoldersTheDiskLacksWithoutAsking)
{
    scratch.MakeFolder(L"here");
    QXTree tree;
    XmlTree* list = ChainTo(tree, scratch.Path());
    QXTree::AddFolderItem(list, L"here", nullptr, 0, L"2,1");
    QXTree::AddFolderItem(list, L"gone", nullptr, 0, L"3,3");
    {
        qx::prompt::ScriptedResponder keep;
        keep.Then(IDC_FIND_KEEP_IT);
        view->LoadFromTree(&tree);
    }
    // The file to import: the console's configuration with the folder that exists made malformed.
    const std::wstring imported = scratch.Sub(L"import.QX");
    {
        QXTree written;
        ASSERT_TRUE(g_pDocument->SaveSections(&written));
        ASSERT_TRUE(WriteTreeToFile(&written, imported.c_str(), 2));
    }
    std::string bytes;
    {
        HANDLE file = ::CreateFileW(imported.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        bytes.resize(::GetFileSize(file, nullptr));
        DWORD read = 0;
        ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        ::CloseHandle(file);
    }
    const size_t at = bytes.find("Attr=\"2,1\"");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 10, "Attr=\"zz\"");
    {
        HANDLE file = ::CreateFileW(imported.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        ::CloseHandle(file);
    }

    // Missing items are skipped by the standing answer: the import finds nothing to ask either.
    app->uiOptions.SetAll(kAppOptSkipMissing);
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK, imported).Then(IDOK);
    g_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    const std::vector<qx::prompt::Question> asked = script.Asked();
    ASSERT_EQ(asked.size(), 2u) << "the file and the failure, no missing folder";
    EXPECT_EQ(asked[1].id, L"40183");
    const FolderItemData* gone = Record(scratch.Sub(L"gone"), FALSE);
    ASSERT_NE(gone, nullptr) << "the folder the disk lacks is still there";
    EXPECT_EQ(gone->defaultEntry.access, 3);
    const FolderItemData* here = Record(scratch.Sub(L"here"), FALSE);
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->defaultEntry.access, 2);
}

// A loaded item is inserted with the state its levels show: the load sends the control no state
// change per restricted item (under Wine each such message is a search of the whole tree), and
// the items show their levels all the same.
TEST_F(FolderSection, LoadedItemsComeWithTheirStateInTheInsertion)
{
    app->uiOptions.SetAll(kAppOptKeepMissing);
    auto stateChanges = [&](int count) {
        QXTree tree;
        XmlTree* list = ChainTo(tree, scratch.Path());
        for (int i = 0; i < count; ++i)
            QXTree::AddFolderItem(list, (L"kept" + std::to_wstring(i)).c_str(), nullptr, 0, i % 2 ? L"2,3" : L"3,1");
        const qx::test::MessageCount changes(Tree().GetSafeHwnd(), TVM_SETITEMW);
        view->LoadFromTree(&tree);
        return changes.Count();
    };
    const std::uint64_t few = stateChanges(40);
    EXPECT_EQ(stateChanges(400), few);

    const HTREEITEM folder = FindTreeItemByPath(Tree(), scratch.Path().c_str(), FALSE);
    ASSERT_NE(folder, nullptr);
    for (const auto& [name, access] : {std::pair{L"kept1", 2u}, std::pair{L"kept398", 3u}})
    {
        const HTREEITEM item = FindChildByName(Tree(), folder, name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(Tree().GetItemState(item, TVIS_BOLD | TVIS_STATEIMAGEMASK), TVIS_BOLD | INDEXTOSTATEIMAGEMASK(access))
            << name;
    }
}

// Large sections load with work proportional to their size: many missing siblings (each looked
// for among the folder's children) and many password entries on one folder (the list sized
// once, not grown by one). The work is what the tree control is asked (every message to it is
// a walk of its own under Wine), what the load allocates, and how often it comes back to its
// own memory: a lookup that scans the siblings asks the control nothing and allocates nothing,
// but walks what the load has made again and again. The memory is watched in a load in Group
// Policy mode, which asks the disk nothing: no path in watched memory goes to the system. The
// progress window's clock is held: a window appearing in a load that took long enough is work
// of the time the load took, not of its size.
TEST_F(FolderSection, WideSectionsLoadInLinearTime)
{
    const qx::test::HeldAppearTimer noProgressWindow;
    const std::wstring hash(64, L'a');
    enum class Counted { Messages, Allocations, MemoryVisits };
    auto load = [&](Counted counted, auto&& fill) {
        return [&, counted, fill](int count) -> std::uint64_t {
            QXTree tree;
            XmlTree* list = counted == Counted::MemoryVisits ? PolicyChain(tree) : ChainTo(tree, scratch.Path());
            fill(list, count);
            // What the view keeps from one load to the next (the mirror of its tree, its
            // indexes) is sized for this many items by a load that counts nothing: the count is
            // of the load alone, not of what the first load after a smaller one adds.
            view->LoadFromTree(&tree);
            if (counted == Counted::MemoryVisits)
            {
                const qx::test::MemoryVisits visits;
                view->LoadFromTree(&tree);
                return visits.Visits();
            }
            const qx::test::MessageCount messages(Tree().GetSafeHwnd());
            const qx::test::AllocationCount allocations;
            view->LoadFromTree(&tree);
            return counted == Counted::Messages ? messages.Count() : allocations.Calls();
        };
    };
    auto missingSiblings = [&](XmlTree* list, int count) {
        app->uiOptions.SetAll(kAppOptKeepMissing);
        for (int i = 0; i < count; ++i)
            QXTree::AddFolderItem(list, (L"gone" + std::to_wstring(i)).c_str(), nullptr, 0, L"3,3");
    };
    auto passwordEntries = [&](XmlTree* list, int count) {
        for (int i = 0; i < count; ++i)
            QXTree::AddPasswordItem(list, FolderPasswordEntry::kAnyLocalUser, hash.c_str());
    };
    // Eight times the items: a scan of the siblings or a copy of the list per element gives
    // about 8, and more. A linear load's visits per item are the same at both sizes once its
    // memory is far past the few pages the counter leaves open: at a thousand missing siblings
    // it is some hundred pages, and the visits per item of the two sizes are within a fifth of
    // each other; a scan of the siblings gives five times as many per item at the larger size.
    for (const Counted counted : {Counted::Messages, Counted::Allocations, Counted::MemoryVisits})
    {
        SCOPED_TRACE(counted == Counted::Messages ? "tree messages"
                     : counted == Counted::Allocations ? "allocations" : "memory visits");
        const bool visits = counted == Counted::MemoryVisits;
        app->gpoMode = visits ? 1 : 0;
        EXPECT_LT(qx::test::PerItemGrowth(visits ? 1000 : 250, visits ? 8000 : 2000, load(counted, missingSiblings)),
                  3.0);
        EXPECT_LT(qx::test::PerItemGrowth(1000, 8000, load(counted, passwordEntries)), 3.0);
    }
    app->gpoMode = 0;
    QXTree tree;
    passwordEntries(ChainTo(tree, scratch.Path()), 8000);
    view->LoadFromTree(&tree);

    FolderItemData* record = Record(scratch.Path(), FALSE);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->HasPasswords());
    EXPECT_EQ(record->passwords->GetCount(), 8000u);
    EXPECT_EQ(record->passwords->GetCapacity(), 8000u) << "sized once";
}

// The document's save makes the folder items while it writes the file, never holding them: the
// file has the bytes its sections give when held as a tree, in each form an item takes (short
// name, levels of users, passwords, a legacy lock, a kept folder whose children are all left
// out, a file).
TEST_F(FolderSection, TheSavedFileHoldsTheSectionsAsAHeldTreeWritesThem)
{
    app->uiOptions.SetAll(kAppOptKeepMissing);
    QXTree tree;
    XmlTree* list = ChainTo(tree, scratch.Path());
    XmlTree* levels = list->AddSubTree(QXTree::AddFolderItem(list, L"levels", L"LEVELS~1", 0, L"2,1;3:3,3"));
    levels->AddSubTree(QXTree::AddFolderItem(levels, L"plain", nullptr, 0, L"0,0"));
    QXTree::AddFolderItem(list, L"file.txt", nullptr, 0x80, L"3,0");
    XmlTree* locked = list->AddSubTree(QXTree::AddFolderItem(list, L"locked", nullptr, 0, L"0,0"));
    QXTree::AddPasswordItem(locked, FolderPasswordEntry::kAnyLocalUser, std::wstring(64, L'A').c_str());
    QXTree::AddFolderItem(locked, L"inner.doc", nullptr, 0x80, L"0,0;2:1,1");
    XmlTree* legacy = list->AddSubTree(QXTree::AddFolderItem(list, L"old", nullptr, 0, L"0,0"));
    QXTree::AddLegacyPasswordItem(legacy, 0x1234);
    view->LoadFromTree(&tree);

    const std::wstring saved = scratch.Sub(L"saved.QX");
    const std::wstring held = scratch.Sub(L"held.QX");
    ASSERT_TRUE(g_pDocument->OnSaveDocument(saved.c_str()));
    Pump();
    QXTree sections;
    ASSERT_TRUE(g_pDocument->SaveSections(&sections));
    ASSERT_TRUE(WriteTreeToFile(&sections, held.c_str(), 2));
    const std::string bytes = FileBytes(saved);
    EXPECT_EQ(bytes, FileBytes(held));
    for (const char* form : {"AltName=\"LEVELS~1\"", "qxt:empty=\"1\"", "<Password Flags=", "Legacy=\"4660\"",
                             "Name=\"inner.doc\""})
        EXPECT_NE(bytes.find(form), std::string::npos) << form;
}

// A save's work is proportional to the tree: what it allocates per item stays the same from a
// small tree to one eight times as large, and it asks the tree control nothing (it reads the
// tree as the view keeps it beside the control; under Wine every message to the control is a
// walk of its own).
TEST_F(FolderSection, ASaveAllocatesAndAsksInLinearTime)
{
    app->uiOptions.SetAll(kAppOptKeepMissing);
    const std::wstring saved = scratch.Sub(L"saved.QX");
    std::uint64_t messagesAsked = 0;
    auto save = [&](int count) -> std::uint64_t {
        QXTree tree;
        XmlTree* list = ChainTo(tree, scratch.Path());
        for (int i = 0; i < count; ++i)
        {
            const std::wstring name = L"folder" + std::to_wstring(i);
            XmlTree* below = list->AddSubTree(QXTree::AddFolderItem(list, name.c_str(), nullptr, 0, L"0,0;2:1,1"));
            QXTree::AddFolderItem(below, L"file.doc", nullptr, 0x80, L"3,0");
        }
        view->LoadFromTree(&tree);
        const qx::test::MessageCount messages(Tree().GetSafeHwnd());
        const qx::test::AllocationCount allocations;
        // What the document's save does but for the replacement of the file.
        QXTree sections;
        EXPECT_TRUE(g_pDocument->SaveSections(&sections, true) && WriteTreeToFile(&sections, saved.c_str(), 2));
        messagesAsked += messages.Count();
        return allocations.Calls();
    };
    EXPECT_LT(qx::test::PerItemGrowth(250, 2000, save), 3.0);
    EXPECT_EQ(messagesAsked, 0u) << "messages to the tree control";
}

// At start-up the console's progress window is up before the load: the question about a missing
// folder hides that window while it is asked (not a second one of the load's own), and a folder
// kept though the disk lacks it has nothing to expand.
TEST_F(FolderSection, MissingFolderQuestionHidesTheStartUpProgressAndKeepsNoExpandButton)
{
    QXTree tree;
    XmlTree* list = ChainTo(tree, scratch.Path());
    QXTree::AddFolderItem(list, L"gone", nullptr, 0, L"3,3");
    app->ShowProgressWindow();
    SysProgress* progress = app->GetProgressWindow();
    ASSERT_NE(progress, nullptr);
    progress->Show(TRUE);

    int questions = 0;
    bool progressShownDuringQuestion = true;
    qx::prompt::SetResponder([&](const qx::prompt::Question&) -> std::optional<qx::prompt::Answer> {
        ++questions;
        progressShownDuringQuestion = progress->IsVisible() != FALSE;
        return qx::prompt::Answer{IDC_FIND_KEEP_IT, {}};
    });
    view->LoadFromTree(&tree);
    qx::prompt::SetResponder({});

    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(progressShownDuringQuestion);
    EXPECT_EQ(app->GetProgressWindow(), progress) << "the start-up's window stays the start-up's";
    EXPECT_TRUE(progress->IsVisible()) << "and is shown again after the question";
    app->HideProgressWindow();

    const HTREEITEM folder = FindTreeItemByPath(Tree(), scratch.Path().c_str(), FALSE);
    ASSERT_NE(folder, nullptr);
    const HTREEITEM gone = FindChildByName(Tree(), folder, L"gone");
    ASSERT_NE(gone, nullptr);
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_CHILDREN;
    item.hItem = gone;
    ASSERT_TRUE(Tree().GetItem(&item));
    EXPECT_EQ(item.cChildren, 0);
}
