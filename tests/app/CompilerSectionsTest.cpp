// The window-free parts of the protection image: the trusted sections, the folder-password
// data, a user's blob and the container, each read back by the tests' own decoder.
#include "app/compiler/FolderPasswordData.h"
#include "app/compiler/ImageAssembly.h"
#include "app/compiler/ImageLayout.h"
#include "app/compiler/ImageMessages.h"
#include "app/compiler/ProgramDevicePath.h"
#include "app/compiler/TrustedSections.h"
#include "app/compiler/UserBlob.h"
#include "platform/classlib/Collections.h"
#include "platform/core/PathServices.h"
#include "platform/core/Product.h"
#include "platform/core/ProtectionImage.h"
#include "platform/util/Driver.h"
#include "tests/common/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace imagetest;

namespace {

std::wstring Upper(std::wstring text)
{
    MyDriverCore().Uppercase(text.data());
    return text;
}

// The device form of a program path, from the drive's DOS device as the system names it.
std::wstring DeviceForm(const std::wstring& path)
{
    wchar_t device[MAX_PATH] = {};
    const wchar_t drive[3] = {path[0], L':', 0};
    EXPECT_TRUE(::QueryDosDeviceW(drive, device, MAX_PATH));
    return device + path.substr(2);
}

// The trusted-programs section as a counted builder.
size_t ProgramsSection(const MyDriverCore& driver, const ProgramDevicePaths& devicePaths, int flag,
                       const std::vector<std::wstring>& programs, WORD* out, size_t capacity)
{
    size_t words = 0;
    std::wstring error;
    EXPECT_TRUE(BuildTrustedProgramsSection(driver, devicePaths, flag, programs, out, capacity, &words, &error))
        << ::testing::PrintToString(error);
    return words;
}

template <class Build> std::vector<WORD> CountThenWrite(Build build)
{
    const size_t words = build(nullptr, 0);
    std::vector<WORD> out(words, 0xEEEE);
    EXPECT_EQ(build(out.data(), out.size()), words);
    return out;
}

TEST(TrustedSections, ProgramsCarryTheFlagThenDevicePathsAndTheConsoleIsAddedOnlyWhileTheFlagIsZero)
{
    MyDriverCore driver;
    CStringList none;
    const std::vector<std::wstring> own = TrustedProgramsForImage(none, 0);
    ASSERT_EQ(own.size(), 2u);
    wchar_t console[MAX_PATH] = {}, monitor[MAX_PATH] = {};
    ASSERT_TRUE(GetSatellitePath(L"QXA64.exe", console));
    ASSERT_TRUE(GetSatellitePath(L"QX64.exe", monitor));
    EXPECT_EQ(own[0], console);
    EXPECT_EQ(own[1], monitor);
    EXPECT_EQ(none.GetCount(), 0) << "the frame's list is not changed";

    const ProgramDevicePaths devicePaths(nullptr);
    const std::vector<WORD> section = CountThenWrite([&](WORD* out, size_t capacity) {
        return ProgramsSection(driver, devicePaths, 0, own, out, capacity);
    });
    std::vector<WORD> expected{0};
    Append(expected, Words(Upper(DeviceForm(console))));
    Append(expected, Words(Upper(DeviceForm(monitor))));
    expected.push_back(0);
    EXPECT_EQ(section, expected);

    CStringList listed;
    listed.AddTail(CString(L"D:\\Tools\\Edit.exe"));
    EXPECT_EQ(TrustedProgramsForImage(listed, 1), std::vector<std::wstring>{L"D:\\Tools\\Edit.exe"});
    EXPECT_TRUE(TrustedProgramsForImage(none, 1).empty());

    // An own program without a path is named for the compiler to refuse, never left out quietly.
    const OwnProgramPath onlyTheConsole = [](const wchar_t* name, std::wstring* path) {
        if (std::wstring(name) != L"QXA64.exe")
            return false;
        *path = L"C:\\Quorvex\\QXA64.exe";
        return true;
    };
    std::vector<std::wstring> missing;
    EXPECT_EQ(TrustedProgramsForImage(listed, 0, &missing, onlyTheConsole),
              (std::vector<std::wstring>{L"D:\\Tools\\Edit.exe", L"C:\\Quorvex\\QXA64.exe"}));
    EXPECT_EQ(missing, std::vector<std::wstring>{L"QX64.exe"});
    missing.clear();
    TrustedProgramsForImage(listed, 1, &missing, onlyTheConsole);
    EXPECT_TRUE(missing.empty()) << "with the flag set the own programs are not asked for";
    size_t words = 99;
    std::wstring error;
    EXPECT_TRUE(BuildTrustedProgramsSection(driver, devicePaths, 1, {}, nullptr, 0, &words, &error));
    EXPECT_EQ(words, 0u) << "no program: no section";

    // The flag's low 16 bits lead; a bare program name stays as it is.
    const std::vector<WORD> bare = CountThenWrite([&](WORD* out, size_t capacity) {
        return ProgramsSection(driver, devicePaths, 0x10002, {L"notepad.exe"}, out, capacity);
    });
    std::vector<WORD> expectedBare{2};
    Append(expectedBare, Words(L"NOTEPAD.EXE"));
    expectedBare.push_back(0);
    EXPECT_EQ(bare, expectedBare);
}

TEST(TrustedSections, AProgramWithoutADevicePathTheImageHoldsRefusesTheSectionNamingEachSuchProgram)
{
    MyDriverCore driver;
    // This computer has every drive but Q:.
    const ProgramDevicePaths devicePaths(nullptr, [](wchar_t letter) { return letter != L'Q'; });
    const std::wstring absent = L"Q:\\Tools\\tool.exe";
    const std::wstring deep = L"C:\\" + std::wstring(kMaxImagePathChars - 3, L'd') + L".exe";
    size_t words = 99;
    std::wstring error;
    EXPECT_FALSE(BuildTrustedProgramsSection(driver, devicePaths, 0, {L"notepad.exe", absent, deep}, nullptr, 0,
                                             &words, &error));
    EXPECT_EQ(words, 0u);
    EXPECT_NE(error.find(L"'" + absent + L"'"), std::wstring::npos) << ::testing::PrintToString(error);
    EXPECT_NE(error.find(L"drive Q:"), std::wstring::npos) << "the message says the drive is absent";
    EXPECT_NE(error.find(L"'" + deep + L"'"), std::wstring::npos);
    EXPECT_NE(error.find(std::to_wstring(kMaxImagePathChars)), std::wstring::npos) << "and names the limit";
    EXPECT_EQ(error.find(L"notepad.exe"), std::wstring::npos);
}

TEST(ProgramDevicePaths, TheDriveLetterIsTheExpandedPathsAndABareNameOrMaskIsKept)
{
    ASSERT_TRUE(::SetEnvironmentVariableW(L"QX_TEST_TOOLS", L"q:\\Tools"));
    const ProgramDevicePaths devicePaths(nullptr, [](wchar_t letter) { return letter != L'Q'; });
    std::wstring device;
    EXPECT_EQ(devicePaths.Convert(L"%QX_TEST_TOOLS%\\tool.exe", &device), DevicePathFault::NoSuchDrive);
    EXPECT_TRUE(device.empty());
    for (const wchar_t* kept : {L"winword.exe", L"*.exe", L"*:\\bin\\*.exe"})
    {
        EXPECT_EQ(devicePaths.Convert(kept, &device), DevicePathFault::None);
        EXPECT_EQ(device, kept);
    }
    // The machine's own answer: the drive the console runs from is there.
    wchar_t console[MAX_PATH] = {};
    ASSERT_TRUE(GetSatellitePath(L"QXA64.exe", console));
    EXPECT_EQ(ProgramDevicePaths(nullptr).Convert(console, &device), DevicePathFault::None);
    EXPECT_EQ(device, DeviceForm(console));
    ::SetEnvironmentVariableW(L"QX_TEST_TOOLS", nullptr);
}

TEST(TrustedSections, UserNamesWithEitherSlashBecomeDomainDotNameAndEmptyNamesAreSkipped)
{
    MyDriverCore driver;
    CStringList users;
    for (const wchar_t* name : {L"OFFICE\\ann", L"", L"office/Bob", L"carl"})
        users.AddTail(CString(name));
    const std::vector<WORD> section = CountThenWrite([&](WORD* out, size_t capacity) {
        return BuildTrustedUsersSection(driver, TrustedUsersForImage(users), out, capacity);
    });
    std::vector<WORD> expected;
    for (const wchar_t* name : {L"OFFICE.ANN", L"OFFICE.BOB", L"CARL"})
        Append(expected, Words(name));
    expected.push_back(0);
    EXPECT_EQ(section, expected);

    EXPECT_EQ(BuildTrustedUsersSection(driver, {L"", L""}, nullptr, 0), 0u) << "no name: no section";
}

std::unique_ptr<FOLDER_PW_ITEM_WITH_PATH> Folder(const wchar_t* key, std::vector<DWORD> flags, DWORD legacy)
{
    auto item = std::make_unique<FOLDER_PW_ITEM_WITH_PATH>(static_cast<DWORD>(flags.size()));
    for (size_t i = 0; i < flags.size(); ++i)
    {
        item->entries[i].flags = flags[i];
        BYTE hash[32];
        std::memset(hash, static_cast<int>(0x10 + i), sizeof hash);
        item->entries[i].SetHash(hash);
    }
    item->legacy = legacy;
    std::wcsncpy(item->path, key, FOLDER_PW_ITEM_WITH_PATH::kPathSize - 1);
    return item;
}

TEST(FolderPasswordData, HeaderCountsTheFoldersAndEachItemHasItsKeyAndOneSlotPerPassword)
{
    FolderPasswordItems items;
    items.push_back(Folder(L"C:|Data>DATA~1", {0x1, 0x2}, 0));
    items.push_back(Folder(L"C:|Old", {}, 7));
    const size_t size = BuildFolderPasswordData(items, nullptr, 0);
    EXPECT_EQ(size, 20u + (1048 + 72) + 1084) << "a folder without a list still has one zero slot";
    std::vector<BYTE> data(size, 0);
    ASSERT_EQ(BuildFolderPasswordData(items, data.data(), data.size()), size);

    const QXP_DATA_HEADER header(2);
    EXPECT_EQ(std::memcmp(data.data(), &header, sizeof header), 0);
    const BYTE* first = data.data() + 20;
    UINT n = 0, legacy = 0;
    std::memcpy(&n, first, 4);
    std::memcpy(&legacy, first + 4, 4);
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(first + 8)), L"C:|Data>DATA~1") << "case kept";
    UINT flags = 0;
    std::memcpy(&flags, first + 1048 + 36, 4);
    EXPECT_EQ(flags, 0x2u);
    EXPECT_EQ(first[1052 + 36], 0x11);
    const BYTE* second = first + 1048 + 72;
    std::memcpy(&n, second, 4);
    std::memcpy(&legacy, second + 4, 4);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(legacy, 7u);
    for (size_t i = 1048; i < 1084; ++i)
        ASSERT_EQ(second[i], 0) << "the empty slot, byte " << i;

    // Writing into less room than counted stops short instead of overrunning.
    std::vector<BYTE> small(100, 0xAB);
    EXPECT_EQ(BuildFolderPasswordData(items, small.data(), 50), 0u);
    EXPECT_EQ(small[50], 0xAB);
}

SectionBuilder Fixed(std::vector<WORD> words)
{
    return CountedSection([words](WORD* out, size_t capacity) {
        if (out)
            std::copy(words.begin(), words.begin() + static_cast<long>(std::min(capacity, words.size())), out);
        return words.size();
    });
}

TEST(UserBlob, HeaderLengthsSectionsInOrderAndTheEndMark)
{
    UserBlobSections sections;
    sections.folderAttributes = Fixed({1, 1, 1});
    sections.trustedPrograms = Fixed({3});
    sections.hiddenPaths = Fixed({4, 4});
    sections.restrictedItems = Fixed({44});
    sections.trustedUsers = Fixed({5, 5, 5, 5});
    std::vector<WORD> blob;
    std::wstring error;
    ASSERT_TRUE(BuildUserBlob(sections, L"Default", &blob, &error)) << error;
    const std::vector<WORD> expected = {0x1000, 0x8000, 0x1000, 0, 3, 0, 1, 3, 4, 0, 0, 23,
                                        1,      1,      1,      3, 4, 4, 44, 5, 5, 5, 5, 0x159A};
    EXPECT_EQ(blob, expected) << "section 4 is the hidden paths followed by the restricted items";
}

TEST(UserBlob, LengthsTheWordsCannotCarryRefuseTheBlobInsteadOfBeingCut)
{
    struct Case
    {
        const char* what;
        size_t folders, hidden, restricted;  // words of section 1 and of section 4's two lists
        bool built;
    };
    const Case cases[] = {
        {"a section of 65522 words makes a blob of 65535, which fits", 65535 - 13, 0, 0, true},
        {"section 1 of 65536 words", 65536, 0, 0, false},
        {"section 4 whose two lists add up to 65536", 0, 40000, 25536, false},
        {"sections that fit alone but make a blob of 65536 words", 40000, 0, 25523, false},
    };
    for (const Case& c : cases)
    {
        UserBlobSections sections;
        sections.folderAttributes = Fixed(std::vector<WORD>(c.folders, 1));
        sections.hiddenPaths = Fixed(std::vector<WORD>(c.hidden, 2));
        sections.restrictedItems = Fixed(std::vector<WORD>(c.restricted, 3));
        std::vector<WORD> blob;
        std::wstring error;
        EXPECT_EQ(BuildUserBlob(sections, L"Ann", &blob, &error), c.built) << c.what;
        if (c.built)
        {
            EXPECT_EQ(blob.size(), 65535u) << c.what;
        }
        else
        {
            EXPECT_TRUE(blob.empty()) << c.what;
            EXPECT_NE(error.find(L"'Ann'"), std::wstring::npos) << c.what;
            EXPECT_NE(error.find(L"65535"), std::wstring::npos) << c.what;
        }
    }
}

TEST(UserBlob, ABuilderThatWritesOtherThanItCountedOrFailsRefusesTheBlob)
{
    UserBlobSections sections;
    auto calls = std::make_shared<int>(0);
    // Counts 4 words, then writes 3.
    sections.folderAttributes = CountedSection([calls](WORD*, size_t) -> size_t { return ++*calls == 1 ? 4 : 3; });
    std::vector<WORD> blob;
    std::wstring error;
    EXPECT_FALSE(BuildUserBlob(sections, L"Ann", &blob, &error));
    EXPECT_EQ(error, ImageMessage(kMsgImageInconsistent, L"Ann"));

    UserBlobSections failing;
    failing.filterRecords = [](WORD*, size_t, size_t* words, std::wstring* reason) {
        *words = 0;
        *reason = L"filter text too long";
        return false;
    };
    EXPECT_FALSE(BuildUserBlob(failing, L"Ann", &blob, &error));
    EXPECT_EQ(error, L"filter text too long");
}

TEST(ImageAssembly, TheContainerReadsBackEntryByEntryAndTheCoreAcceptsIt)
{
    FolderPasswordItems folders;
    folders.push_back(Folder(L"C:|Data", {0x1}, 0));
    UserBlobSections sections;
    sections.folderAttributes = Fixed({9, 9});
    std::vector<WORD> userBlob, defaultBlob;
    std::wstring error;
    ASSERT_TRUE(BuildUserBlob(sections, L"Ann", &userBlob, &error));
    ASSERT_TRUE(BuildUserBlob({}, L"Default", &defaultBlob, &error));

    ImageContents contents;
    contents.options = std::wstring(L"abc") + L'\0';  // 8 bytes: no rounding
    contents.folders = &folders;
    contents.entries = {{L"PC1.ANN", &userBlob}, {L"Default", &defaultBlob}};
    const size_t size = WriteProtectionImage(contents, nullptr, 0);
    std::vector<BYTE> image(size, 0);
    ASSERT_EQ(WriteProtectionImage(contents, image.data(), image.size()), size);
    EXPECT_EQ(size, 24u + 8 + 1104u + (514 + 2 * 15) + (514 + 2 * 13) + 2);

    DecodedImage decoded;
    ASSERT_EQ(ImageReader(image).Decode(&decoded), "");
    EXPECT_EQ(decoded.options, L"abc");
    EXPECT_EQ(decoded.passwordsSize, 1104u);
    ASSERT_EQ(decoded.folders.size(), 1u);
    EXPECT_EQ(decoded.folders[0].key, L"C:|Data");
    ASSERT_EQ(decoded.entries.size(), 2u);
    EXPECT_EQ(decoded.entries[0].name, L"PC1.ANN");
    EXPECT_EQ(decoded.entries[0].blob.Section(1), (std::vector<WORD>{9, 9}));
    EXPECT_EQ(decoded.entries[1].name, L"Default");
    EXPECT_TRUE(qx::core::CheckProtectionImage(image.data(), image.size(), nullptr));

    // Options of 5 characters and the zero: 12 bytes rounded to 16.
    contents.options = std::wstring(L"abcde") + L'\0';
    std::vector<BYTE> rounded(WriteProtectionImage(contents, nullptr, 0), 0);
    WriteProtectionImage(contents, rounded.data(), rounded.size());
    DecodedImage again;
    ASSERT_EQ(ImageReader(rounded).Decode(&again), "");
    EXPECT_EQ(again.optionsSize, 16u);

    // Too little room: nothing past it is touched, and the call says so.
    std::vector<BYTE> small(size + 8, 0xCD);
    EXPECT_EQ(WriteProtectionImage(contents, small.data(), 100), 0u);
    EXPECT_EQ(small[100], 0xCD);
}

} // namespace
