// A save loop in a second process, stopped and ended at random moments: at every moment the
// file and its "-prev" copy are there, each a whole version.
#include "app/doc/FileReplace.h"
#include "tests/app/doc_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace doctest_support;

namespace {

// Set in the second process only: the folder it saves into and the event it sets once it saves.
constexpr wchar_t kLoopFolderVariable[] = L"QX_SAVE_LOOP_FOLDER";
constexpr wchar_t kLoopEventVariable[] = L"QX_SAVE_LOOP_EVENT";
constexpr wchar_t kFileName[] = L"Quorvex.QX";
constexpr wchar_t kPrevName[] = L"Quorvex-prev.QX";

// One version: its number, a body, and an end line, so a file cut short or mixed shows.
std::string Version(unsigned number)
{
    return "version " + std::to_string(number) + "\n" + std::string(2048, 'x') + "\nend\n";
}

bool IsWholeVersion(const std::string& bytes)
{
    unsigned number = 0;
    return std::sscanf(bytes.c_str(), "version %u\n", &number) == 1 && bytes == Version(number);
}

std::wstring Variable(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    return ::GetEnvironmentVariableW(name, value, MAX_PATH) ? value : L"";
}

bool Save(const std::wstring& folder, unsigned number)
{
    return ReplaceFileKeepingPrev(folder + L"\\" + kFileName, folder + L"\\" + kPrevName,
                                  [number](const wchar_t* path) {
                                      WriteBytes(path, Version(number));
                                      return true;
                                  });
}

// The second process: saves until it is ended (or a minute has gone, should no one end it).
void RunSaveLoop(const std::wstring& folder)
{
    HANDLE saving = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, Variable(kLoopEventVariable).c_str());
    const ULONGLONG until = ::GetTickCount64() + 60000;
    for (unsigned number = 1000; ::GetTickCount64() < until; ++number) {
        ASSERT_TRUE(Save(folder, number));
        if (saving) {
            ::SetEvent(saving);
            ::CloseHandle(saving);
            saving = nullptr;
        }
    }
}

} // namespace

namespace {

// The file's bytes, read beside whatever the loop holds open: empty when it is not there.
std::string ReadBesideTheLoop(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string bytes(16384, '\0');
    DWORD read = 0;
    ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    ::CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

// What a kill of the loop at this moment would leave, since nothing more of the loop runs: the
// faults found in the folder, named after the moment.
void CheckFolder(const ScratchFolder& folder, const std::wstring& moment, std::vector<std::wstring>& faults)
{
    if (!IsWholeVersion(ReadBesideTheLoop(folder.File(kFileName))))
        faults.push_back(moment + L": the file is missing or not whole (" + folder.Listing() + L")");
    if (!IsWholeVersion(ReadBesideTheLoop(folder.File(kPrevName))))
        faults.push_back(moment + L": the -prev copy is missing or not whole (" + folder.Listing() + L")");
}

// Stops a thread of another process where it is: SuspendThread only asks, the context read
// waits until it has stopped.
bool StopThread(HANDLE thread)
{
    if (::SuspendThread(thread) == static_cast<DWORD>(-1))
        return false;
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    return ::GetThreadContext(thread, &context) != FALSE;
}

} // namespace

TEST(DocFileReplaceKilled, FileAndPrevAreAlwaysThereAndWhole)
{
    const std::wstring loopFolder = Variable(kLoopFolderVariable);
    if (!loopFolder.empty()) {
        RunSaveLoop(loopFolder);
        return;
    }

    ScratchFolder folder;
    ASSERT_TRUE(Save(folder.Path(), 1));
    ASSERT_TRUE(Save(folder.Path(), 2));
    const std::wstring eventName = L"qx-save-loop-" + std::to_wstring(::GetCurrentProcessId());
    HANDLE saving = ::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
    ASSERT_NE(saving, nullptr);
    ::SetEnvironmentVariableW(kLoopFolderVariable, folder.Path().c_str());
    ::SetEnvironmentVariableW(kLoopEventVariable, eventName.c_str());
    wchar_t exe[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(exe) + L"\" --gtest_filter=DocFileReplaceKilled.*";
    auto startLoop = [&](PROCESS_INFORMATION& pi) {
        ::ResetEvent(saving);
        STARTUPINFOW si{sizeof si};
        return ::CreateProcessW(exe, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                                &si, &pi) &&
               ::WaitForSingleObject(saving, 60000) == WAIT_OBJECT_0;
    };
    auto endLoop = [](PROCESS_INFORMATION& pi) {
        ::TerminateProcess(pi.hProcess, 1);
        ::WaitForSingleObject(pi.hProcess, 10000);
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
    };

    std::mt19937 random(41);
    std::vector<std::wstring> faults;
    // Many moments of one loop: the loop is stopped at each, the folder read, and the loop goes
    // on. Starting a process under Wine takes seconds, so only the last few moments of each
    // round are real kills.
    constexpr int kRounds = 3;
    constexpr int kStopsPerRound = 150;
    for (int round = 0; round < kRounds; ++round) {
        PROCESS_INFORMATION pi{};
        ASSERT_TRUE(startLoop(pi)) << "the save loop did not start";
        std::uniform_int_distribution<DWORD> pause(0, 3);
        for (int stop = 0; stop < kStopsPerRound; ++stop) {
            ::Sleep(pause(random));
            if (!StopThread(pi.hThread)) {
                ADD_FAILURE() << "the save loop cannot be stopped";
                break;
            }
            CheckFolder(folder, L"stop " + std::to_wstring(stop) + L" of round " + std::to_wstring(round), faults);
            ::ResumeThread(pi.hThread);
        }
        ::Sleep(std::uniform_int_distribution<DWORD>(0, 20)(random));
        endLoop(pi);
        CheckFolder(folder, L"kill of round " + std::to_wstring(round), faults);
        // As the console's start does: what a save cut short left goes.
        RemoveStaleTemporaries(folder.Path());
    }
    ::SetEnvironmentVariableW(kLoopFolderVariable, nullptr);
    ::SetEnvironmentVariableW(kLoopEventVariable, nullptr);
    ::CloseHandle(saving);
    std::wstring all;
    for (const std::wstring& fault : faults)
        all += fault + L"\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << kRounds * (kStopsPerRound + 1) << " moments:\n"
                                << std::string(all.begin(), all.end());
    EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX");
}

TEST(DocFileReplaceKilled, TheSaveAfterOneEndedBetweenItsMovesLeavesNoTemporary)
{
    // Ended after the former version took the "-prev" name: the file and its copy are one file
    // under two names.
    ScratchFolder folder;
    ASSERT_TRUE(Save(folder.Path(), 1));
    ASSERT_TRUE(::CreateHardLinkW(folder.File(kPrevName).c_str(), folder.File(kFileName).c_str(), nullptr));

    ASSERT_TRUE(Save(folder.Path(), 2));
    EXPECT_EQ(folder.Listing(), L"Quorvex-prev.QX|Quorvex.QX");
    EXPECT_EQ(ReadBytes(folder.File(kFileName)), Version(2));
    EXPECT_EQ(ReadBytes(folder.File(kPrevName)), Version(1));
}
