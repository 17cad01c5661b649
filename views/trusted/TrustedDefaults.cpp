#include "views/trusted/TrustedDefaults.h"

#include <shlobj.h>

#include <future>
#include <map>
#include <memory>
#include <optional>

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

// Whether each system program exists, asked of the disk again only once the folder that holds it
// has changed: every new folder tree asks for all of them, and where names are matched without
// case by reading the folder (as under Wine) each question reads all of System32.
class KnownProgramFiles
{
public:
    // One list's questions: each folder's last change is asked once for them all.
    std::function<bool(const std::wstring&)> Asker()
    {
        auto seen = std::make_shared<std::map<std::wstring, std::optional<FILETIME>>>();
        return [this, seen](const std::wstring& path) { return Exists(path, *seen); };
    }

private:
    // A folder changed this recently may change again within the same tick of the file
    // system's clock, which would leave the same last change behind.
    static constexpr ULONGLONG kSettledFor = 2 * 10000000ULL;  // in 100-nanosecond units

    struct Folder
    {
        FILETIME changed = {};
        std::map<std::wstring, bool> files;
    };

    static std::optional<FILETIME> SettledChange(const std::wstring& folder)
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        if (!::GetFileAttributesExW(folder.c_str(), GetFileExInfoStandard, &data) ||
            !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            return std::nullopt;
        FILETIME now = {};
        ::GetSystemTimeAsFileTime(&now);
        const auto number = [](FILETIME t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
        if (number(data.ftLastWriteTime) + kSettledFor > number(now))
            return std::nullopt;
        return data.ftLastWriteTime;
    }

    bool Exists(const std::wstring& path, std::map<std::wstring, std::optional<FILETIME>>& seen)
    {
        const size_t slash = path.find_last_of(L'\\');
        if (slash == std::wstring::npos)
            return IsFileExists(path.c_str()) != FALSE;
        const std::wstring folder = path.substr(0, slash);
        auto change = seen.find(folder);
        if (change == seen.end())
            change = seen.emplace(folder, SettledChange(folder)).first;
        if (!change->second)
            return IsFileExists(path.c_str()) != FALSE;
        Folder& known = folders_[folder];
        if (::CompareFileTime(&known.changed, &*change->second) != 0)
            known = Folder{*change->second, {}};
        const auto answer = known.files.find(path);
        if (answer != known.files.end())
            return answer->second;
        const bool exists = IsFileExists(path.c_str()) != FALSE;
        known.files.emplace(path, exists);
        return exists;
    }

    std::map<std::wstring, Folder> folders_;
};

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

namespace {

KnownProgramFiles& KnownPrograms()
{
    static KnownProgramFiles known;
    return known;
}

std::vector<std::wstring> ReadDefaultTrustedPrograms()
{
    return DefaultTrustedProgramsIn(GetTrustedDefaultFolders(), KnownPrograms().Asker());
}

// Until the first list takes it, only the preparing thread uses the known programs.
std::future<std::vector<std::wstring>>& PreparedPrograms()
{
    static std::future<std::vector<std::wstring>> prepared;
    return prepared;
}

}  // namespace

void PrepareDefaultTrustedPrograms()
{
    std::future<std::vector<std::wstring>>& prepared = PreparedPrograms();
    if (!prepared.valid())
        prepared = std::async(std::launch::async, ReadDefaultTrustedPrograms);
}

void SetDefaultTrustedPrograms(CStringList& programs)
{
    programs.RemoveAll();
    std::future<std::vector<std::wstring>>& prepared = PreparedPrograms();
    for (const std::wstring& path : prepared.valid() ? prepared.get() : ReadDefaultTrustedPrograms())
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
