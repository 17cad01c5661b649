// The default trusted lists: the service accounts, the system programs that exist on this
// computer, in their order and in its own folders, and the masks of the security program.
#include <gtest/gtest.h>

#include <shlwapi.h>

#include <string>
#include <vector>
#include "platform/classlib/Collections.h"
#include "tests/views/ViewTestSupport.h"
#include "views/trusted/TrustedDefaults.h"

namespace {

bool ExistsOnDisk(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

TEST(TrustedDefaults, TheAccountsAreTheThreeServiceAccounts)
{
    CStringList accounts;
    accounts.AddTail(L"someone");
    SetDefaultTrustedAccounts(accounts);
    EXPECT_EQ(viewtest::ListTexts(accounts), (std::vector<std::wstring>{L"SYSTEM", L"LOCALSERVICE", L"NETWORKSERVICE"}));
}

TEST(TrustedDefaults, OnlyTheProgramsThatExistAreListedInOrderThenBothMasks)
{
    viewtest::ScratchFolder scratch;
    scratch.MakeFolder(L"Win\\System32");
    scratch.MakeFolder(L"Win\\servicing");
    scratch.MakeFile(L"Win\\System32\\svchost.exe");
    scratch.MakeFile(L"Win\\System32\\csrss.exe");
    scratch.MakeFile(L"Win\\servicing\\TrustedInstaller.exe");
    scratch.MakeFile(L"Win\\System32\\notepad.exe");
    const TrustedDefaultFolders folders{scratch.Sub(L"Win"), L"D:\\Apps", L"E:\\Shared\\"};

    const std::vector<std::wstring> programs = DefaultTrustedProgramsIn(folders, ExistsOnDisk);
    EXPECT_EQ(programs, (std::vector<std::wstring>{
                            scratch.Sub(L"Win\\System32\\csrss.exe"),
                            scratch.Sub(L"Win\\System32\\svchost.exe"),
                            scratch.Sub(L"Win\\servicing\\TrustedInstaller.exe"),
                            L"D:\\Apps\\Windows Defender*",
                            L"E:\\Shared\\Microsoft\\Windows Defender*",
                        }));
}

TEST(TrustedDefaults, TheMasksTrustTheSecurityProgramsFoldersAndTheirSiblingsOnly)
{
    const TrustedDefaultFolders folders{L"", L"C:\\Program Files", L"C:\\ProgramData"};
    const std::vector<std::wstring> masks = DefaultTrustedProgramsIn(folders, [](const std::wstring&) { return true; });
    ASSERT_EQ(masks.size(), 2u);
    struct Case
    {
        const wchar_t* path;
        bool trusted;
    };
    const Case cases[] = {
        {L"C:\\Program Files\\Windows Defender\\MsMpEng.exe", true},
        {L"C:\\Program Files\\Windows Defender\\Offline\\mpoav.exe", true},
        {L"C:\\Program Files\\Windows Defender Advanced Threat Protection\\MsSense.exe", true},
        {L"C:\\ProgramData\\Microsoft\\Windows Defender\\Platform\\MsMpEng.exe", true},
        {L"C:\\ProgramData\\Microsoft\\Windows Defender Advanced Threat Protection\\x.exe", true},
        {L"C:\\Program Files\\Windows\\Defender.exe", false},
        {L"C:\\Program Files\\Microsoft\\Windows Defender\\x.exe", false},
        {L"C:\\ProgramData\\Windows Defender\\x.exe", false},
        {L"D:\\Program Files\\Windows Defender\\MsMpEng.exe", false},
    };
    for (const Case& c : cases)
    {
        const bool matched = ::PathMatchSpecW(c.path, masks[0].c_str()) || ::PathMatchSpecW(c.path, masks[1].c_str());
        EXPECT_EQ(matched, c.trusted) << testing::PrintToString(c.path);
    }
}

TEST(TrustedDefaults, TheProgramsComeFromThisComputersFolders)
{
    wchar_t windows[MAX_PATH] = {};
    ASSERT_GT(::GetWindowsDirectoryW(windows, MAX_PATH), 0u);
    const TrustedDefaultFolders folders = GetTrustedDefaultFolders();
    EXPECT_EQ(folders.windows, windows);
    EXPECT_FALSE(folders.programFiles.empty());
    EXPECT_FALSE(folders.programData.empty());

    CStringList programs;
    programs.AddTail(L"C:\\custom.exe");
    SetDefaultTrustedPrograms(programs);
    const std::vector<std::wstring> texts = viewtest::ListTexts(programs);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], folders.programFiles + L"\\Windows Defender*");
    for (size_t i = 0; i + 2 < texts.size(); ++i)
    {
        EXPECT_EQ(texts[i].rfind(std::wstring(windows) + L"\\", 0), 0u) << testing::PrintToString(texts[i]);
        EXPECT_TRUE(ExistsOnDisk(texts[i])) << testing::PrintToString(texts[i]);
    }
}

namespace {

bool Lists(const CStringList& programs, const std::wstring& path)
{
    for (const std::wstring& text : viewtest::ListTexts(programs))
        if (text == path)
            return true;
    return false;
}

}  // namespace

// Which programs exist is asked of the disk once while their folder is unchanged: a program put
// in place or removed since shows in the next list (each change here with the folder's last
// change set to a settled moment, so that the list is kept again).
TEST(TrustedDefaults, AProgramPutInPlaceOrRemovedShowsInTheNextList)
{
    const std::wstring system = GetTrustedDefaultFolders().windows + L"\\System32";
    const std::wstring program = system + L"\\msdtc.exe";
    ASSERT_FALSE(ExistsOnDisk(program)) << "the test's computer has no such program to begin with";
    viewtest::SettleFolder(system, 3);
    // The start-up reads the first list ahead: the lists after it are read again.
    PrepareDefaultTrustedPrograms();
    CStringList programs;
    SetDefaultTrustedPrograms(programs);
    EXPECT_FALSE(Lists(programs, program));

    const HANDLE made = ::CreateFileW(program.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(made, INVALID_HANDLE_VALUE);
    ::CloseHandle(made);
    viewtest::SettleFolder(system, 2);
    SetDefaultTrustedPrograms(programs);
    EXPECT_TRUE(Lists(programs, program)) << "put in place";

    ASSERT_TRUE(::DeleteFileW(program.c_str()));
    viewtest::SettleFolder(system, 1);
    SetDefaultTrustedPrograms(programs);
    EXPECT_FALSE(Lists(programs, program)) << "removed";
}
