// The protection image of small configurations, compiled by the real main frame from the real
// folder tree view (and a filters view that gives fixed records), then read back word by word
// by the tests' own decoder; and the compiles refused for a text the image cannot hold whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "app/AdminApp.h"
#include "app/compiler/ClearList.h"
#include "app/compiler/ImageFile.h"
#include "app/compiler/ImageLayout.h"
#include "app/doc/ViewParts.h"
#include "app/frame/MainFrame.h"
#include "app/frame/UserListEntry.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/ComboBox.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/core/Crypto.h"
#include "platform/core/DriverState.h"
#include "platform/core/Folders.h"
#include "platform/core/Product.h"
#include "platform/core/ProtectionImage.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Driver.h"
#include "tests/common/ImageDecoder.h"
#include "tests/views/ViewTestSupport.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/FolderTree.h"
#include "res/resource.h"
#include "platform/classlib/Document.h"
#include "platform/classlib/CommandIds.h"

using namespace imagetest;
using viewtest::ConsoleFixture;

namespace {

constexpr WORD kEndMark = 0x159A;

// A drive letter this computer does not have; 0 when it has them all.
wchar_t AbsentDriveLetter()
{
    for (wchar_t letter = L'Z'; letter >= L'D'; --letter)
    {
        const wchar_t name[3] = {letter, L':', 0};
        wchar_t device[MAX_PATH] = {};
        if (::QueryDosDeviceW(name, device, MAX_PATH) == 0)
            return letter;
    }
    return 0;
}

// The filters view as the compiler sees it: one row whose record is the worked example of the
// filter format (apply to files *.mp3, except folders C:*, no access), for the users listed.
class FixedFilters : public FilterViewPart
{
public:
    void LoadFromTree(XmlTree*) override {}
    void SaveToTree(XmlTree*) override {}
    void ResetToPredefined() override {}
    void ComputeEffectiveLevels(WORD user) override { levelsFor.push_back(user); }
    int RemoveUserRestrictions(WORD, BOOL) override { return 0; }
    void RenumberUser(WORD, WORD) override {}
    void CopyUserRestrictions(WORD, WORD) override {}

    static std::vector<WORD> WorkedExample()
    {
        return {21, 0, 0, 6, 4, L'C', L':', L'*', 0, 0, 0, 0, 8, 6, L'*', L'.', L'M', L'P', L'3', 0, 0, 3, 0};
    }
    bool BuildFilterRecords(WORD user, WORD* buffer, size_t* words, std::wstring* error) override
    {
        if (refusal)
        {
            *error = L"The filter 'Music' is too long.";
            return false;
        }
        const bool applies = std::find(users.begin(), users.end(), user) != users.end();
        const std::vector<WORD> block = applies ? WorkedExample() : std::vector<WORD>{};
        if (buffer)
            std::copy(block.begin(), block.end(), buffer);
        *words = block.size();
        return true;
    }
    void CollectRestrictedUsers(std::vector<bool>& restricted) override
    {
        for (WORD user : users)
            if (user != 0 && user < restricted.size())
                restricted[user] = true;
    }

    std::vector<WORD> users;
    std::vector<WORD> levelsFor;
    bool refusal = false;
};

class CompiledImage : public ConsoleFixture
{
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        SetFilterViewPart(&filters);
        app->SetCurrentPath(L"C:\\Quorvex.QX");
        frame = g_pMainFrame;
        // Start from a configuration with nothing in it: no default trusted program, no
        // standard levels on the system's folders.
        frame->trustedPrograms.RemoveAll();
        view->RemoveUserRestrictions(0);
        const HTREEITEM drive = FindChildByName(Tree(), Tree().GetRootItem(), L"C:");
        ASSERT_NE(drive, nullptr) << "the drive list gives C:";
        driveKeyAlt = GetTreeItemRecord(Tree(), drive)->GetAltName();
        driveAlt = Upper(driveKeyAlt);
    }
    void TearDown() override
    {
        SetFilterViewPart(nullptr);
        ConsoleFixture::TearDown();
    }

    std::wstring Upper(std::wstring text)
    {
        driver.Uppercase(text.data());
        return text;
    }
    FolderItemData& Folder(const wchar_t* path)
    {
        HTREEITEM item = FindTreeItemByPath(Tree(), path, FALSE);
        if (item == nullptr)
            item = InsertPathIntoTree(Tree(), path, nullptr, TRUE);
        EXPECT_NE(item, nullptr) << "cannot place " << std::string(path, path + std::wcslen(path));
        return *GetTreeItemRecord(Tree(), item);
    }
    void Lock(FolderItemData& record, DWORD flags)
    {
        record.passwords = std::make_unique<FolderPasswordList>();
        record.passwords->SetEntry(0, L"secret", flags);
    }
    void AddUser(const wchar_t* name)
    {
        CComboBox* combo = frame->GetUserCombo();
        const int row = combo->AddString(name);
        combo->SetItemDataPtr(row, new UserListEntry(static_cast<WORD>(row), name));
    }
    DecodedImage Compile()
    {
        std::vector<BYTE> image;
        EXPECT_TRUE(frame->CompileProtectionImage(&image));
        DecodedImage decoded;
        EXPECT_EQ(ImageReader(image).Decode(&decoded), "");
        EXPECT_TRUE(qx::core::CheckProtectionImage(image.data(), image.size(), nullptr))
            << "the core library accepts the image";
        return decoded;
    }

    // An entry of a folder attribute block, from the format: names, levels, the child's block.
    std::vector<WORD> Entry(const std::wstring& alt, const std::wstring& name, WORD access, WORD visibility,
                            const std::vector<WORD>& block = {})
    {
        std::vector<WORD> words{static_cast<WORD>(alt.size())};
        if (!alt.empty())
            Append(words, Words(alt));
        words.push_back(static_cast<WORD>(name.size()));
        Append(words, Words(name));
        words.push_back(access);
        words.push_back(visibility);
        words.push_back(static_cast<WORD>(block.size()));
        Append(words, block);
        return words;
    }
    std::vector<WORD> Block(WORD hidden, WORD access, WORD visibility, const std::vector<std::vector<WORD>>& entries)
    {
        std::vector<WORD> words{hidden, access, visibility};
        for (const auto& entry : entries)
            Append(words, entry);
        words.push_back(0);
        words.push_back(0);
        return words;
    }
    std::vector<WORD> DesktopIni() { return Entry(L"", L"DESKTOP.INI", 2, 3); }
    // C:\<120 x L>\<120 x M>\<25 x F>, 270 characters: the tree's items get the long names a
    // loaded configuration can give them. Returns the path; *deepest is the last folder's record.
    std::wstring LongFolderPath(FolderItemData** deepest)
    {
        Folder(L"C:\\QxImgLongL\\QxImgLongM\\QxImgLongF");
        std::wstring path = L"C:";
        std::wstring shortPath = L"C:";
        for (const auto& [shortName, longName] :
             {std::pair{L"QxImgLongL", std::wstring(120, L'L')}, std::pair{L"QxImgLongM", std::wstring(120, L'M')},
              std::pair{L"QxImgLongF", std::wstring(25, L'F')}})
        {
            shortPath += std::wstring(L"\\") + shortName;
            *deepest = &Folder(shortPath.c_str());
            (*deepest)->SetName(longName.c_str());
            path += L"\\" + longName;
        }
        return path;
    }
    // The compile is refused, with one stop message that names each of the texts, and gives no image.
    void ExpectCompileRefused(const std::vector<std::wstring>& texts)
    {
        answers.Then(IDOK);
        std::vector<BYTE> image;
        EXPECT_FALSE(frame->CompileProtectionImage(&image));
        EXPECT_TRUE(image.empty());
        ExpectOneRefusalNaming(texts);
    }
    // A stop message that names each of the texts.
    void ExpectOneRefusalNaming(const std::vector<std::wstring>& texts)
    {
        const auto asked = answers.Asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].style & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
        for (const std::wstring& text : texts)
            EXPECT_NE(asked[0].text.find(text), std::wstring::npos)
                << ::testing::PrintToString(text) << " in " << ::testing::PrintToString(asked[0].text);
    }
    std::vector<WORD> OwnProgramsSection()
    {
        std::vector<WORD> words{0};
        for (const wchar_t* own : {L"QXA64.exe", L"QX64.exe"})
        {
            wchar_t path[MAX_PATH] = {};
            EXPECT_TRUE(GetSatellitePath(own, path));
            wchar_t device[MAX_PATH] = {};
            const wchar_t drive[3] = {path[0], L':', 0};
            EXPECT_TRUE(::QueryDosDeviceW(drive, device, MAX_PATH));
            Append(words, Words(Upper(std::wstring(device) + (path + 2))));
        }
        words.push_back(0);
        return words;
    }

    qx::prompt::ScriptedResponder answers;
    FixedFilters filters;
    CMainFrame* frame = nullptr;
    MyDriverCore driver;
    std::wstring driveKeyAlt;  // C:'s alternative name, its device, as the key holds it
    std::wstring driveAlt;     // and upper-cased, as the attribute block holds it
};

TEST_F(CompiledImage, WithoutSettingsTheDefaultEntryHoldsOnlyTheConsoleAndTheMonitorAsTrustedPrograms)
{
    const DecodedImage image = Compile();
    std::wstring options(static_cast<size_t>(app->protOptions.SerializeTo(1, nullptr, 0)), L'\0');
    app->protOptions.SerializeTo(1, options.data(), static_cast<int>(options.size()));
    EXPECT_EQ(image.options + L'\0', options);
    EXPECT_EQ(image.passwordsSize, 24u) << "the 20-byte header and 4 zero bytes";
    EXPECT_EQ(image.folderCount, 0u);
    ASSERT_EQ(image.entries.size(), 1u);
    const DecodedBlob& blob = image.entries[0].blob;
    EXPECT_EQ(image.entries[0].name, L"Default");
    for (int section : {1, 2, 4, 5})
        EXPECT_TRUE(blob.Section(section).empty()) << "section " << section;
    EXPECT_EQ(blob.Section(3), OwnProgramsSection());
    EXPECT_EQ(answers.Unexpected(), 0u);
}

TEST_F(CompiledImage, AFolderWithAPasswordHasItsKeyAndHashAndIsListedReadOnlyForItsDesktopFile)
{
    FolderItemData& vault = Folder(L"C:\\QxImgVault");
    Lock(vault, FolderPasswordEntry::kAnyLocalUser);

    const DecodedImage image = Compile();
    ASSERT_EQ(image.folders.size(), 1u);
    const DecodedFolder& folder = image.folders[0];
    EXPECT_EQ(folder.key, L"C:>" + driveKeyAlt + L"|QxImgVault") << "the key keeps the case";
    EXPECT_EQ(folder.count, 1u);
    ASSERT_EQ(folder.passwords.size(), 1u);
    EXPECT_EQ(folder.passwords[0].flags, FolderPasswordEntry::kAnyLocalUser);
    BYTE hash[32] = {};
    CalcFolderPWHash(hash, L"secret");
    EXPECT_EQ(std::memcmp(folder.passwords[0].hash.data(), hash, 32), 0);
    EXPECT_EQ(image.passwordsSize, 1104u);

    const DecodedBlob& blob = image.Find(L"Default")->blob;
    // The folder's block is its desktop file alone, hidden: 22 words.
    const std::vector<WORD> vaultBlock = Block(1, 0, 0, {DesktopIni()});
    EXPECT_EQ(vaultBlock.size(), 22u);
    const std::vector<WORD> driveBlock = Block(0, 0, 0, {Entry(L"", L"QXIMGVAULT", 1, 1 | 0x20, vaultBlock)});
    EXPECT_EQ(blob.Section(1), Block(0, 0, 0, {Entry(driveAlt, L"C:", 1, 1, driveBlock)}));
    std::vector<WORD> restricted{L'd'};
    Append(restricted, Words(L"C:\\QXIMGVAULT"));
    restricted.insert(restricted.end(), {0, 0});
    EXPECT_EQ(blob.Section(4), restricted) << "no hidden path; the folder is a restricted item";
}

TEST_F(CompiledImage, ARestrictedUserGetsAnEntryWithItsHiddenAndInaccessibleFoldersUnderAHiddenParent)
{
    AddUser(L"Ann");
    AddUser(L"Bob");  // no entry anywhere: no section
    Folder(L"C:\\QxImgParent").SetLevels(1, 0, 3);
    Folder(L"C:\\QxImgParent\\Hidden").SetLevels(1, 0, 3);
    Folder(L"C:\\QxImgParent\\Locked").SetLevels(1, 3, 0);

    const DecodedImage image = Compile();
    ASSERT_EQ(image.entries.size(), 2u) << "Ann, then the default entry";
    EXPECT_EQ(image.entries[0].name, L"ANN");
    EXPECT_EQ(image.entries[1].name, L"Default");
    const DecodedBlob& ann = image.entries[0].blob;

    // Effective for Ann: the parent hidden, the hidden child hidden, the locked child no access
    // and hidden from its parent.
    const std::vector<WORD> parentBlock =
        Block(1, 0, 3, {Entry(L"", L"HIDDEN", 1, 3), Entry(L"", L"LOCKED", 3, 3)});
    const std::vector<WORD> driveBlock = Block(1, 0, 0, {Entry(L"", L"QXIMGPARENT", 1, 3, parentBlock)});
    EXPECT_EQ(ann.Section(1), Block(0, 0, 0, {Entry(driveAlt, L"C:", 1, 1, driveBlock)}));

    std::vector<WORD> items;
    for (const wchar_t* path : {L"C:\\QXIMGPARENT\\HIDDEN", L"C:\\QXIMGPARENT", L"C:"})
        Append(items, Words(path));
    items.insert(items.end(), {0, 0});
    for (const wchar_t* path : {L"C:\\QXIMGPARENT\\HIDDEN", L"C:\\QXIMGPARENT\\LOCKED", L"C:\\QXIMGPARENT"})
    {
        items.push_back(L'd');
        Append(items, Words(path));
    }
    items.insert(items.end(), {0, 0});
    EXPECT_EQ(ann.Section(4), items) << "hidden paths, then the restricted items";
    for (int section : {2, 3, 5})
        EXPECT_TRUE(ann.Section(section).empty()) << "section " << section;
}

TEST_F(CompiledImage, AUserWithOnlyAFilterRowGetsTheRowsRecordsAndTheViewsShowTheCurrentUserAfterwards)
{
    AddUser(L"Ann");
    AddUser(L"Bob");
    filters.users = {1};
    frame->currentUser = 2;

    const DecodedImage image = Compile();
    ASSERT_EQ(image.entries.size(), 2u);
    const DecodedBlob& ann = image.entries[0].blob;
    EXPECT_EQ(image.entries[0].name, L"ANN");
    EXPECT_EQ(ann.Section(2), FixedFilters::WorkedExample());
    EXPECT_EQ(ann.lengths[1], 23u);
    EXPECT_TRUE(ann.Section(1).empty()) << "no folder settings: an empty attribute block";
    EXPECT_TRUE(image.Find(L"Default")->blob.Section(2).empty());
    ASSERT_FALSE(filters.levelsFor.empty());
    EXPECT_EQ(filters.levelsFor.back(), 2) << "the filters show Bob's levels again";
}

TEST_F(CompiledImage, TrustedProgramsAndUsersGoIntoTheDefaultEntryOnly)
{
    AddUser(L"Ann");
    Folder(L"C:\\QxImgData").SetLevels(1, 2, 0);
    frame->trustedNotListed = 1;
    frame->trustedPrograms.AddTail(CString(L"C:\\Tools\\Edit.exe"));
    frame->trustedUsers.AddTail(CString(L"OFFICE\\ann"));
    frame->trustedUsers.AddTail(CString(L"office/Bob"));

    const DecodedImage image = Compile();
    const DecodedBlob& defaults = image.Find(L"Default")->blob;
    wchar_t device[MAX_PATH] = {};
    ASSERT_TRUE(::QueryDosDeviceW(L"C:", device, MAX_PATH));
    std::vector<WORD> programs{1};
    Append(programs, Words(Upper(std::wstring(device) + L"\\Tools\\Edit.exe")));
    programs.push_back(0);
    EXPECT_EQ(defaults.Section(3), programs) << "with the flag set, only the list";
    std::vector<WORD> users;
    Append(users, Words(L"OFFICE.ANN"));
    Append(users, Words(L"OFFICE.BOB"));
    users.push_back(0);
    EXPECT_EQ(defaults.Section(5), users);
    const DecodedBlob& ann = image.Find(L"ANN")->blob;
    EXPECT_TRUE(ann.Section(3).empty());
    EXPECT_TRUE(ann.Section(5).empty());
    EXPECT_EQ(frame->trustedPrograms.GetCount(), 1);
}

TEST_F(CompiledImage, AFolderWithANetworkPasswordIsInTheUnlockListOnceHoweverOftenItIsCompiled)
{
    FolderItemData& shared = Folder(L"C:\\QxImgShared");
    Lock(shared, FolderPasswordEntry::kAnyNetworkUser);
    shared.passwords->SetEntry(1, L"other", FolderPasswordEntry::kAnyNetworkUser | FolderPasswordEntry::kAnyLocalUser);
    UpdateClearList(nullptr, {});

    const DecodedImage image = Compile();
    const std::vector<WORD>& block = image.Find(L"Default")->blob.Section(1);
    const std::vector<WORD> sharedBlock = Block(1, 0, 0, {DesktopIni()});
    const std::vector<WORD> driveBlock = Block(0, 0, 0, {Entry(L"", L"QXIMGSHARED", 1, 1 | 0x30, sharedBlock)});
    EXPECT_EQ(block, Block(0, 0, 0, {Entry(driveAlt, L"C:", 1, 1, driveBlock)}));
    ASSERT_EQ(image.folders.size(), 1u);
    EXPECT_EQ(image.folders[0].passwords.size(), 2u);

    // In memory (Group Policy mode) nothing goes to the unlock list; written, it does.
    EXPECT_TRUE(ReadClearList().empty());
    ASSERT_TRUE(frame->CompileProtectionImage());
    ASSERT_TRUE(frame->CompileProtectionImage());
    EXPECT_EQ(ReadClearList(), std::vector<std::wstring>{L"C:\\QXIMGSHARED"});
    UpdateClearList(nullptr, {});
    EXPECT_EQ(answers.Unexpected(), 0u);
}

TEST_F(CompiledImage, UsersWhoseNamesConvertToOneTextOrToNothingAreLeftOutAndTheAdministratorIsTold)
{
    AddUser(L"OFFICE\\ann");
    AddUser(L"office/Ann");  // the same account for the driver
    AddUser(L"   ");         // no name at all once converted
    AddUser(L"Carl");
    for (WORD user = 1; user <= 4; ++user)
        Folder(L"C:\\QxImgShared").SetLevels(user, 2, 0);
    answers.Then(IDOK);

    const DecodedImage image = Compile();
    std::vector<std::wstring> names;
    for (const DecodedEntry& entry : image.entries)
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"OFFICE.ANN", L"CARL", L"Default"}));
    const auto asked = answers.Asked();
    ASSERT_EQ(asked.size(), 1u) << "one message names every entry left out";
    EXPECT_NE(asked[0].text.find(L"office/Ann"), std::wstring::npos);
    EXPECT_NE(asked[0].text.find(L"'   '"), std::wstring::npos);
    EXPECT_EQ(answers.Unexpected(), 0u);
}

TEST_F(CompiledImage, AFolderWhoseKeyDoesNotFitRefusesTheCompileNamingTheFolder)
{
    // Thirty levels whose short names make the key longer than its 519 characters.
    std::wstring path = L"C:";
    for (int level = 0; level < 30; ++level)
    {
        path += L"\\q" + std::to_wstring(10 + level);
        Folder(path.c_str()).SetAltName(L"LONGNAME.ALT");
    }
    Lock(Folder(path.c_str()), FolderPasswordEntry::kAnyLocalUser);
    answers.Then(IDOK);

    std::vector<BYTE> image;
    EXPECT_FALSE(frame->CompileProtectionImage(&image));
    EXPECT_TRUE(image.empty());
    const auto asked = answers.Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find(path), std::wstring::npos) << "the message names the folder";
    EXPECT_EQ(asked[0].style & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
}

TEST_F(CompiledImage, AFolderPathLongerThanTheImageHoldsRefusesTheCompileWhereAPathListNeedsIt)
{
    FolderItemData* deepest = nullptr;
    const std::wstring path = LongFolderPath(&deepest);
    ASSERT_EQ(path.size(), 270u);

    // Read-only, the folder is named only by its names in the attribute block: nothing to refuse.
    deepest->SetLevels(0, 2, 0);
    const DecodedImage readOnly = Compile();
    EXPECT_TRUE(readOnly.Find(L"Default")->blob.Section(4).empty());
    EXPECT_EQ(answers.Unexpected(), 0u);

    // Hidden for everyone, its path goes into the hidden-path and restricted-item lists.
    deepest->SetLevels(0, 0, 3);
    ExpectCompileRefused({L"'" + path + L"'", std::to_wstring(kMaxImagePathChars)});
}

TEST_F(CompiledImage, ATrustedProgramOnAnAbsentDriveOrWithATooLongDevicePathRefusesTheCompile)
{
    const wchar_t absent = AbsentDriveLetter();
    ASSERT_NE(absent, 0) << "this computer has a drive letter to spare";
    const std::wstring elsewhere = std::wstring(1, absent) + L":\\Tools\\tool.exe";
    const std::wstring deep = L"C:\\" + std::wstring(250, L'p') + L".exe";
    frame->trustedNotListed = 1;
    frame->trustedPrograms.AddTail(CString(L"C:\\Tools\\Edit.exe"));
    frame->trustedPrograms.AddTail(CString(elsewhere.c_str()));
    frame->trustedPrograms.AddTail(CString(deep.c_str()));

    ExpectCompileRefused({L"'" + elsewhere + L"'", std::wstring(L"drive ") + absent + L":", L"'" + deep + L"'",
                          std::to_wstring(kMaxImagePathChars)});
    EXPECT_EQ(frame->trustedPrograms.GetCount(), 3) << "the list keeps every program";
}

TEST_F(CompiledImage, AUserWhoseAccountNameIsLongerThanAnEntryHoldsRefusesTheCompile)
{
    const std::wstring name = L"OFFICE\\" + std::wstring(kMaxEntryNameChars, L'n');
    AddUser(name.c_str());
    Folder(L"C:\\QxImgData").SetLevels(1, 2, 0);

    ExpectCompileRefused({name, std::to_wstring(kMaxEntryNameChars)});
}

TEST_F(CompiledImage, ARefusedFilterSectionRefusesTheCompileWithTheViewsReason)
{
    filters.refusal = true;
    answers.Then(IDOK);
    std::vector<BYTE> image;
    EXPECT_FALSE(frame->CompileProtectionImage(&image));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].text.find(L"The filter 'Music' is too long."), std::wstring::npos);
}

// The image on disk: the working folder's "QX", as command 34102 leaves it.
class WrittenImage : public CompiledImage
{
protected:
    void SetUp() override
    {
        CompiledImage::SetUp();
        wchar_t folder[MAX_PATH] = {};
        ASSERT_TRUE(WorkingFolder(1, folder));
        working = folder;
        imagePath = working + L"\\QX";
        CreateFolder(working.c_str());
        ASSERT_TRUE(LoadMyDriver(nullptr, nullptr));
    }
    std::vector<BYTE> ReadImage()
    {
        std::vector<BYTE> bytes;
        HANDLE file = ::CreateFileW(imagePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return bytes;
        bytes.resize(::GetFileSize(file, nullptr));
        DWORD read = 0;
        ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        ::CloseHandle(file);
        return bytes;
    }
    void Touch(const wchar_t* name)
    {
        HANDLE file = ::CreateFileW((working + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                    nullptr);
        ::CloseHandle(file);
    }
    bool There(const wchar_t* name) { return ::GetFileAttributesW((working + L"\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::wstring working;
    std::wstring imagePath;
};

TEST_F(WrittenImage, TheCompileCommandWritesAnImageTheCoreAcceptsAndAppliesIt)
{
    Lock(Folder(L"C:\\QxImgVault"), FolderPasswordEntry::kAnyLocalUser);
    ::DeleteFileW(imagePath.c_str());
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    const DWORD appliedBefore = qx::core::GetAppliedImage().count;

    frame->SendMessage(WM_COMMAND, ID_COMPILE);
    const std::vector<BYTE> image = ReadImage();
    qx::core::ImageSummary summary;
    EXPECT_TRUE(qx::core::CheckProtectionImage(image.data(), image.size(), &summary));
    EXPECT_EQ(summary.folderCount, 1u);
    EXPECT_EQ(qx::core::GetAppliedImage().count, appliedBefore + 1) << "with the protection on it is applied";
    EXPECT_FALSE(There(L"QX.new"));
    DoEnableProtection(0, nullptr);
    EXPECT_EQ(answers.Unexpected(), 0u);
}

TEST_F(WrittenImage, AFailedWriteKeepsTheOldImageAndItsCompanionsAndAppliesNothing)
{
    ASSERT_TRUE(frame->CompileProtectionImage());
    const std::vector<BYTE> before = ReadImage();
    ASSERT_FALSE(before.empty());
    Touch(L"Qvex.QXP");
    Touch(L"old.QXD");
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    const DWORD appliedBefore = qx::core::GetAppliedImage().count;

    // The driver holds the image open: it cannot be replaced.
    Lock(Folder(L"C:\\QxImgVault"), FolderPasswordEntry::kAnyLocalUser);
    HANDLE held = ::CreateFileW(imagePath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    answers.Then(IDOK);
    frame->SendMessage(WM_COMMAND, ID_COMPILE);
    ::CloseHandle(held);

    EXPECT_EQ(ReadImage(), before) << "the old image stays whole";
    ASSERT_EQ(answers.Asked().size(), 1u) << "the failure is shown";
    EXPECT_NE(answers.Asked()[0].text.find(imagePath), std::wstring::npos);
    EXPECT_TRUE(There(L"Qvex.QXP")) << "old files go only once a new image is in place";
    EXPECT_TRUE(There(L"old.QXD"));
    EXPECT_FALSE(There(L"QX.new"));
    EXPECT_EQ(qx::core::GetAppliedImage().count, appliedBefore) << "nothing is applied after a failure";

    // Once the image is replaced, the old image and its data files go.
    ASSERT_TRUE(frame->CompileProtectionImage());
    EXPECT_FALSE(There(L"Qvex.QXP"));
    EXPECT_FALSE(There(L"old.QXD"));
    Touch(L"kept.QXD");
    ASSERT_TRUE(frame->CompileProtectionImage());
    EXPECT_TRUE(There(L"kept.QXD")) << "without the old image no data file is touched";
    ::DeleteFileW((working + L"\\kept.QXD").c_str());
    DoEnableProtection(0, nullptr);
}

TEST_F(WrittenImage, ARefusedCompileLeavesTheImageInPlaceAndAppliesNothing)
{
    ASSERT_TRUE(frame->CompileProtectionImage());
    const std::vector<BYTE> before = ReadImage();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(DoEnableProtection(1, nullptr));
    const DWORD appliedBefore = qx::core::GetAppliedImage().count;

    FolderItemData* deepest = nullptr;
    const std::wstring path = LongFolderPath(&deepest);
    deepest->SetLevels(0, 0, 3);
    answers.Then(IDOK);
    frame->SendMessage(WM_COMMAND, ID_COMPILE);

    EXPECT_EQ(ReadImage(), before);
    ExpectOneRefusalNaming({L"'" + path + L"'"});
    EXPECT_EQ(qx::core::GetAppliedImage().count, appliedBefore);
    DoEnableProtection(0, nullptr);
}

TEST_F(WrittenImage, ANetworkFolderWithANetworkPasswordAndAPathTheUnlockListCannotHoldRefusesTheImageOnDisk)
{
    FolderItemData& share = Folder(L"\\\\qximgserver\\share\\QxImgLong");
    Lock(share, FolderPasswordEntry::kAnyNetworkUser);
    share.SetName(std::wstring(250, L'N').c_str());
    const std::wstring path = L"\\\\QXIMGSERVER\\SHARE\\" + std::wstring(250, L'N');
    UpdateClearList(nullptr, {});
    ::DeleteFileW(imagePath.c_str());

    answers.Then(IDOK);
    EXPECT_FALSE(frame->CompileProtectionImage());
    ExpectOneRefusalNaming({L"'" + path + L"'", std::to_wstring(kMaxImagePathChars)});
    EXPECT_TRUE(ReadImage().empty()) << "no image written";
    EXPECT_TRUE(ReadClearList().empty());

    // A Group Policy object has no unlock list: the image in memory names the folder by its names.
    std::vector<BYTE> image;
    EXPECT_TRUE(frame->CompileProtectionImage(&image));
    EXPECT_FALSE(image.empty());
}

TEST_F(WrittenImage, ApplyChangesThroughTheDocumentEndsWithAnImageTheCoreAccepts)
{
    viewtest::ScratchFolder files;
    AddUser(L"Ann");
    Folder(L"C:\\QxImgParent").SetLevels(1, 0, 3);
    ::DeleteFileW(imagePath.c_str());
    const std::wstring protectionFile = files.Sub(L"Quorvex.QX");
    g_pMainFrame->GetActiveDocument()->SetPathName(protectionFile.c_str(), FALSE);

    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    Pump();
    const std::vector<BYTE> image = ReadImage();
    qx::core::ImageSummary summary;
    ASSERT_TRUE(qx::core::CheckProtectionImage(image.data(), image.size(), &summary));
    EXPECT_EQ(summary.userCount, 2u);
    EXPECT_EQ(answers.Unexpected(), 0u);
}

} // namespace
