#include "views/trusted/TrustedDefaults.h"

#include <shlobj.h>

#include "platform/classlib/Collections.h"
#include "platform/util/FileUtil.h"
#include "platform/util/ShellFolders.h"

namespace {

// The system programs, below the Windows folder.
constexpr const wchar_t* kSystemPrograms[] = {
    L"System32\\smss.exe",     L"System32\\csrss.exe",      L"System32\\winlogon.exe",
    L"System32\\wininit.exe",  L"System32\\services.exe",   L"System32\\lsass.exe",
    L"System32\\lsm.exe",      L"System32\\msiexec.exe",    L"System32\\svchost.exe",
    L"System32\\dfrgfat.exe",  L"System32\\dfrgntfs.exe",   L"System32\\sdclt.exe",
    L"System32\\wuauaclt.exe", L"System32\\wuauclt.exe",    L"servicing\\TrustedInstaller.exe",
    L"System32\\msdtc.exe",    L"System32\\VSSVC.exe",      L"System32\\WBENGINE.EXE",
};

constexpr const wchar_t* kTrustedAccounts[] = {L"SYSTEM", L"LOCALSERVICE", L"NETWORKSERVICE"};

std::wstring Joined(const std::wstring& folder, const wchar_t* rest)
{
    if (folder.empty())
        return {};
    std::wstring path = folder;
    if (path.back() != L'\\')
        path += L'\\';
    return path + rest;
}

std::wstring SpecialFolder(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    return GetSpecialFolderPath(nullptr, csidl, path) ? path : L"";
}

}  // namespace

TrustedDefaultFolders GetTrustedDefaultFolders()
{
    TrustedDefaultFolders folders;
    wchar_t windows[MAX_PATH] = {};
    const UINT length = ::GetWindowsDirectoryW(windows, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        folders.windows = windows;
    folders.programFiles = SpecialFolder(CSIDL_PROGRAM_FILES);
    folders.programData = SpecialFolder(CSIDL_COMMON_APPDATA);
    return folders;
}

std::vector<std::wstring> DefaultTrustedProgramsIn(const TrustedDefaultFolders& folders,
                                                   const std::function<bool(const std::wstring&)>& fileExists)
{
    std::vector<std::wstring> programs;
    if (!folders.windows.empty())
        for (const wchar_t* program : kSystemPrograms)
            if (const std::wstring path = Joined(folders.windows, program); fileExists(path))
                programs.push_back(path);
    // Only administrators can make folders in either place, so the siblings the masks take in
    // are the maker's own.
    if (!folders.programFiles.empty())
        programs.push_back(Joined(folders.programFiles, L"Windows Defender*"));
    if (!folders.programData.empty())
        programs.push_back(Joined(folders.programData, L"Microsoft\\Windows Defender*"));
    return programs;
}

void SetDefaultTrustedPrograms(CStringList& programs)
{
    programs.RemoveAll();
    const auto exists = [](const std::wstring& path) { return IsFileExists(path.c_str()) != FALSE; };
    for (const std::wstring& path : DefaultTrustedProgramsIn(GetTrustedDefaultFolders(), exists))
        programs.AddTail(path.c_str());
}

void SetDefaultTrustedAccounts(CStringList& accounts)
{
    accounts.RemoveAll();
    for (const wchar_t* account : kTrustedAccounts)
        accounts.AddTail(account);
}

void AddFileIfExists(CStringList& list, const wchar_t* path)
{
    if (path != nullptr && IsFileExists(path))
        list.AddTail(path);
}

void CopyStringList(CStringList& destination, const CStringList& source)
{
    destination.RemoveAll();
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;)
        destination.AddTail(source.GetNext(pos));
}
