#include "tools/bench/barewindow/DiskListing.h"

#include <shlobj.h>

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace qxbench {

namespace {

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The sub-folders of a folder, links left out, in the disk's order; `first` stops at the first.
std::vector<std::wstring> ReadSubFolders(const std::wstring& path, bool first) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE find = ::FindFirstFileExW((path + L"\\*").c_str(), FindExInfoBasic, &found,
                                           FindExSearchLimitToDirectories, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        const DWORD attributes = found.dwFileAttributes;
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
            std::wcscmp(found.cFileName, L".") == 0 || std::wcscmp(found.cFileName, L"..") == 0)
            continue;
        names.push_back(found.cFileName);
        if (first)
            break;
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
    return names;
}

std::wstring ShellFolderPath(int csidl) {
    wchar_t path[MAX_PATH] = {};
    return SUCCEEDED(::SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : L"";
}

std::vector<std::wstring> ConfiguredFolders() {
    std::vector<std::wstring> folders;
    for (int csidl : {CSIDL_COMMON_DESKTOPDIRECTORY, CSIDL_APPDATA, CSIDL_SYSTEM, CSIDL_PROGRAM_FILES,
                      CSIDL_PROGRAM_FILESX86})
        folders.push_back(ShellFolderPath(csidl));
    const std::wstring data = ShellFolderPath(CSIDL_COMMON_APPDATA);
    if (!data.empty())
        folders.push_back(data + L"\\Tavelor\\Quorvex\\Protection");
    wchar_t program[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    if (wchar_t* slash = std::wcsrchr(program, L'\\'))
        *slash = L'\0';
    folders.push_back(program);
    return folders;
}

void ListLevel(DiskListing& listing, const std::wstring& path) {
    if (listing.Level(path))
        return;
    std::vector<std::wstring> names = ReadSubFolders(path, false);
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
    });
    listing.levels.emplace_back(path, std::move(names));
}

void ReadListing(DiskListing& listing) {
    wchar_t drives[256] = {};
    const DWORD length = ::GetLogicalDriveStringsW(static_cast<DWORD>(std::size(drives)), drives);
    for (const wchar_t* drive = drives; drive < drives + length && *drive; drive += std::wcslen(drive) + 1) {
        const UINT type = ::GetDriveTypeW(drive);
        if (type != DRIVE_FIXED && type != DRIVE_REMOVABLE && type != DRIVE_CDROM && type != DRIVE_RAMDISK)
            continue;
        listing.drives.push_back({std::wstring(drive, 2), type});
        if (type == DRIVE_FIXED)
            ListLevel(listing, std::wstring(drive, 2));
    }
    // Every level from the folder's drive down to its parent, so that the folder itself shows.
    for (const std::wstring& folder : ConfiguredFolders()) {
        if (folder.size() < 3 || folder[1] != L':')
            continue;
        for (size_t slash = 2; slash != std::wstring::npos; slash = folder.find(L'\\', slash + 1))
            ListLevel(listing, folder.substr(0, slash));
    }
}

} // namespace

const std::vector<std::wstring>* DiskListing::Level(const std::wstring& path) const {
    for (const auto& level : levels)
        if (SamePath(level.first, path))
            return &level.second;
    return nullptr;
}

DiskListingReader::DiskListingReader() {
    thread_ = ::CreateThread(nullptr, 0, Read, this, 0, nullptr);
    if (!thread_)
        ReadListing(listing_);
}

DiskListingReader::~DiskListingReader() {
    Take();
}

DWORD WINAPI DiskListingReader::Read(void* reader) {
    ReadListing(static_cast<DiskListingReader*>(reader)->listing_);
    return 0;
}

const DiskListing& DiskListingReader::Take() {
    if (thread_) {
        ::WaitForSingleObject(thread_, INFINITE);
        ::CloseHandle(thread_);
        thread_ = nullptr;
    }
    return listing_;
}

bool HasSubFolder(const std::wstring& path) {
    return !ReadSubFolders(path, true).empty();
}

} // namespace qxbench
