#include "views/folders/DiskListing.h"

#include <objbase.h>
#include <shlobj.h>

#include <cwctype>
#include <future>
#include "platform/core/ShellHelpers.h"
#include "platform/util/FileEnum.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PathUtil.h"
#include "platform/util/ShellFolders.h"
#include "platform/util/TextUtil.h"
#include "views/folders/SensitiveFolders.h"
#include "views/folders/TreeNames.h"

namespace {

// A listing older than this is no longer the disk as the console starts.
constexpr ULONGLONG kFreshForMs = 5000;

// A level kept for a later tree changed at least this long before it was read: a folder's last
// change is stored to the tick of the file system's clock (two seconds on some), and a change
// made in the same tick as the reading would not show as a later change.
constexpr ULONGLONG kSettledFor = 2 * 10000000ULL;  // in 100-nanosecond units

ULONGLONG AsNumber(FILETIME time)
{
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::wstring LevelKey(const wchar_t* path)
{
    std::wstring key = path;
    for (wchar_t& c : key)
        c = static_cast<wchar_t>(std::towupper(c));
    return key;
}

// The folder's last change of its entries, or false when it cannot be asked or is no folder.
bool LastChange(const std::wstring& path, FILETIME& out)
{
    // "C:" alone names the drive's current folder: its root is asked with the separator.
    const std::wstring folder = !path.empty() && path.back() == L'\\' ? path : path + L"\\";
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!::GetFileAttributesExW(folder.c_str(), GetFileExInfoStandard, &data) ||
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    out = data.ftLastWriteTime;
    return true;
}

// The folder's parents as the folder tree names them, from the drive down: "C:", "C:\Users", ...
std::vector<std::wstring> ParentsOf(const std::wstring& folder)
{
    std::vector<std::wstring> parents;
    for (size_t at = folder.find(L'\\'); at != std::wstring::npos; at = folder.find(L'\\', at + 1))
        parents.push_back(folder.substr(0, at));
    return parents;
}

// The folders whose parents the first tree reads: the standard folders, and the program's.
std::vector<std::wstring> FirstTreeFolders()
{
    SystemFolders folders = SystemFolders::FromShell(nullptr);
    wchar_t module[MAX_PATH] = {};
    if (::GetModuleFileNameW(nullptr, module, MAX_PATH) != 0)
    {
        std::wstring program = module;
        folders.program = program.substr(0, program.find_last_of(L'\\'));
    }
    std::vector<std::wstring> paths;
    for (const StandardFolder& folder : StandardFolderTable(folders))
        paths.push_back(folder.path);
    return paths;
}

std::future<std::shared_ptr<DiskListing>>& PreparedFirstTreeListing()
{
    static std::future<std::shared_ptr<DiskListing>> prepared;
    return prepared;
}

std::shared_ptr<const DiskListing>& KeptTreeListing()
{
    static std::shared_ptr<const DiskListing> kept;
    return kept;
}

thread_local const DiskListing* t_current = nullptr;
thread_local DiskListing* t_filling = nullptr;

bool IsShownDriveType(UINT type)
{
    return type == DRIVE_FIXED || type == DRIVE_REMOVABLE || type == DRIVE_CDROM || type == DRIVE_RAMDISK;
}

}  // namespace

std::vector<DiskFolder> ReadDiskLevel(const wchar_t* path, const wchar_t* name, bool& sawFolder)
{
    sawFolder = false;
    std::vector<DiskFolder> found;
    ForEachFileObjectEx(FEFO_FOLDERS, path, nullptr,
                        [&](int event, const wchar_t*, const WIN32_FIND_DATAW& data) {
                            if (event != FEFO_EVENT_FOLDER || (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                                return 1;
                            sawFolder = true;
                            const bool wanted = name == nullptr || TreeNamesEqual(name, data.cFileName);
                            if (wanted)
                                found.push_back({data.cFileName, data.cAlternateFileName,
                                                 (data.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0});
                            return name != nullptr && wanted ? 0 : 1;
                        });
    return found;
}

std::vector<DiskDrive> ReadDriveList(HWND owner, const std::function<UINT(const wchar_t*, const wchar_t*)>& typeOf,
                                     const std::function<void()>& pump)
{
    std::vector<DiskDrive> drives;
    LPITEMIDLIST drivesList = nullptr;
    iShellFolder folder;
    iEnumIDList entries;
    if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &drivesList)) && folder.Bind(drivesList) &&
        entries.Start(folder, owner, SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN))
    {
        while (LPITEMIDLIST entry = entries.Next())
        {
            if (pump)
                pump();
            const ULONG attributes = folder.GetAttributes(entry, 0xF2000000);
            wchar_t name[MAX_PATH] = {};
            folder.GetDisplayName(entry, SHGDN_FORPARSING, name, MAX_PATH);
            FreePIDL(entry);
            if (!IsRootFolder(name, 0))
                continue;
            StripBackSlash(name);
            wchar_t device[MAX_PATH] = {};
            if (!::QueryDosDeviceW(name, device, MAX_PATH))
                device[0] = L'\0';
            drives.push_back({name, device, typeOf(name, device), (attributes & SFGAO_HASSUBFOLDER) ? TRUE : FALSE});
        }
    }
    FreePIDL(drivesList);
    return drives;
}

std::shared_ptr<DiskListing> DiskListing::Read(const std::vector<std::wstring>& folders)
{
    auto listing = std::make_shared<DiskListing>();
    listing->drives_ = ReadDriveList(
        nullptr, [](const wchar_t* drive, const wchar_t*) { return GetDriveTypeW(GetDrive(drive[0])); }, nullptr);
    listing->drivesRead_ = true;
    for (const DiskDrive& drive : listing->drives_)
        if (drive.type == DRIVE_FIXED)
            listing->AddLevel(drive.name);
    for (const std::wstring& folder : folders)
        for (const std::wstring& parent : ParentsOf(folder))
            listing->AddLevel(parent);
    listing->readAt_ = ::GetTickCount64();
    return listing;
}

void DiskListing::AddLevel(const std::wstring& path)
{
    const std::wstring key = LevelKey(path.c_str());
    if (levels_.count(key) != 0)
        return;
    Level level;
    // The change is taken first: one made while the level is read shows as a later change.
    if (!LastChange(path, level.changed))
        return;
    bool sawFolder = false;
    level.folders = ReadDiskLevel(path.c_str(), nullptr, sawFolder);
    levels_.emplace(key, std::move(level));
}

bool DiskListing::FindLevel(const wchar_t* path, const wchar_t* name, std::vector<DiskFolder>& out,
                            bool& sawFolder, FILETIME* changed) const
{
    const auto found = levels_.find(LevelKey(path));
    if (found == levels_.end())
        return false;
    FILETIME now = {};
    if (!LastChange(path, now) || ::CompareFileTime(&now, &found->second.changed) != 0)
        return false;
    if (changed != nullptr)
        *changed = found->second.changed;
    out.clear();
    sawFolder = !found->second.folders.empty();
    for (const DiskFolder& folder : found->second.folders)
    {
        if (name != nullptr && !TreeNamesEqual(name, folder.name.c_str()))
            continue;
        out.push_back(folder);
        if (name != nullptr)
            break;
    }
    return true;
}

bool DiskListing::FindDrives(std::vector<DiskDrive>& out, DWORD& letters) const
{
    letters = 0;
    if (!drivesRead_)
        return false;
    if (drivesChecked_)
    {
        letters = ::GetLogicalDrives();
        if (letters != driveLetters_)
            return false;
        for (const DiskDrive& drive : drives_)
        {
            if (!IsShownDriveType(drive.type))
                continue;
            wchar_t device[MAX_PATH] = {};
            if (drive.type != DRIVE_FIXED || !::QueryDosDeviceW(drive.name.c_str(), device, MAX_PATH) ||
                drive.device != device)
                return false;
            std::vector<DiskFolder> folders;
            bool sawFolder = false;
            if (!FindLevel(drive.name.c_str(), nullptr, folders, sawFolder))
                return false;
        }
    }
    out = drives_;
    return true;
}

ULONGLONG DiskListing::Age() const
{
    return ::GetTickCount64() - readAt_;
}

void DiskListing::KeepDrives(std::vector<DiskDrive> drives, DWORD letters)
{
    drives_ = std::move(drives);
    driveLetters_ = letters;
    drivesRead_ = true;
    drivesChecked_ = true;
}

void DiskListing::KeepLevel(const wchar_t* path, FILETIME changed, std::vector<DiskFolder> folders)
{
    if (!CanKeepLevel(path, changed))
        return;
    levels_[LevelKey(path)] = Level{changed, std::move(folders)};
}

bool DiskListing::CanKeepLevel(const wchar_t* path, FILETIME changed)
{
    FILETIME now = {};
    ::GetSystemTimeAsFileTime(&now);
    if (AsNumber(changed) + kSettledFor > AsNumber(now))
        return false;
    // Some file systems (the FAT family) leave a folder's last change as it was when its
    // entries change.
    const wchar_t letter = static_cast<wchar_t>(std::towupper(path[0]));
    if (!IsAlphaChar(letter) || path[1] != L':')
        return false;
    const auto known = volumesKeepTimes_.find(letter);
    if (known != volumesKeepTimes_.end())
        return known->second;
    // Asked through the root folder rather than the volume, which needs no right to the device.
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    const HANDLE folder = ::CreateFileW(root, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    wchar_t fileSystem[MAX_PATH] = {};
    bool keeps = false;
    if (folder != INVALID_HANDLE_VALUE)
    {
        keeps = ::GetVolumeInformationByHandleW(folder, nullptr, 0, nullptr, nullptr, nullptr, fileSystem, MAX_PATH) &&
                (::lstrcmpiW(fileSystem, L"NTFS") == 0 || ::lstrcmpiW(fileSystem, L"ReFS") == 0);
        ::CloseHandle(folder);
    }
    volumesKeepTimes_.emplace(letter, keeps);
    return keeps;
}

bool DiskListing::FindHasSubfolders(const wchar_t* path, FILETIME now, bool& has) const
{
    const std::wstring key = LevelKey(path);
    if (const auto found = subfolders_.find(key);
        found != subfolders_.end() && ::CompareFileTime(&now, &found->second.changed) == 0)
    {
        has = found->second.has;
        return true;
    }
    if (const auto level = levels_.find(key);
        level != levels_.end() && ::CompareFileTime(&now, &level->second.changed) == 0)
    {
        has = !level->second.folders.empty();
        return true;
    }
    return false;
}

void DiskListing::KeepHasSubfolders(const wchar_t* path, FILETIME changed, bool has)
{
    if (CanKeepLevel(path, changed))
        subfolders_[LevelKey(path)] = SubfolderAnswer{changed, has};
}

bool TreeFolderHasSubfolders(const wchar_t* path)
{
    // The folder's last change answers whether it exists too.
    FILETIME changed = {};
    if (path == nullptr || path[0] == L'\0' || !LastChange(path, changed))
        return false;
    bool has = false;
    const DiskListing* listing = UsingDiskListing::Current();
    if (listing == nullptr || !listing->FindHasSubfolders(path, changed, has))
        has = IsFolderHasSubfolders(path) != FALSE;
    if (DiskListing* filling = UsingDiskListing::Filling())
        filling->KeepHasSubfolders(path, changed, has);
    return has;
}

std::vector<DiskFolder> ReadTreeLevel(const wchar_t* path, const wchar_t* name, bool& sawFolder)
{
    DiskListing* filling = UsingDiskListing::Filling();
    // Only a level read whole is kept; the change is taken first, so that one made while the
    // level is read shows as a later change.
    const bool keep = filling != nullptr && name == nullptr;
    std::vector<DiskFolder> found;
    FILETIME changed = {};
    const DiskListing* listing = UsingDiskListing::Current();
    if (listing != nullptr && listing->FindLevel(path, name, found, sawFolder, &changed))
    {
        if (keep)
            filling->KeepLevel(path, changed, found);
        return found;
    }
    const bool changeKnown = keep && LastChange(path, changed);
    found = ReadDiskLevel(path, name, sawFolder);
    if (changeKnown)
        filling->KeepLevel(path, changed, found);
    return found;
}

std::vector<DiskDrive> ReadTreeDrives(HWND owner, const std::function<UINT(const wchar_t*, const wchar_t*)>& typeOf,
                                      const std::function<void()>& pump)
{
    DiskListing* filling = UsingDiskListing::Filling();
    std::vector<DiskDrive> drives;
    // The letters in use are asked once (under Wine that costs as much as a few levels read):
    // when the check of the listing in use asked them, its answer stands for the kept list too.
    DWORD letters = 0;
    const DiskListing* listing = UsingDiskListing::Current();
    const bool found = listing != nullptr && listing->FindDrives(drives, letters);
    if (filling != nullptr && letters == 0)
        letters = ::GetLogicalDrives();
    if (!found)
        drives = ReadDriveList(owner, typeOf, pump);
    if (filling != nullptr)
        filling->KeepDrives(drives, letters);
    return drives;
}

void PrepareFirstTreeListing()
{
    std::future<std::shared_ptr<DiskListing>>& prepared = PreparedFirstTreeListing();
    if (prepared.valid())
        return;
    prepared = std::async(std::launch::async, [] {
        // The shell's drive list is asked through its objects, which want the thread in COM.
        const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        std::shared_ptr<DiskListing> listing = DiskListing::Read(FirstTreeFolders());
        if (SUCCEEDED(com))
            ::CoUninitialize();
        return listing;
    });
}

std::shared_ptr<const DiskListing> TakeFirstTreeListing()
{
    std::future<std::shared_ptr<DiskListing>>& prepared = PreparedFirstTreeListing();
    if (!prepared.valid())
        return nullptr;
    std::shared_ptr<DiskListing> listing = prepared.get();
    if (listing == nullptr || listing->Age() > kFreshForMs)
        return nullptr;
    return listing;
}

std::shared_ptr<const DiskListing> TakeKeptTreeListing()
{
    return std::move(KeptTreeListing());
}

void KeepTreeListing(std::shared_ptr<const DiskListing> listing)
{
    KeptTreeListing() = std::move(listing);
}

UsingDiskListing::UsingDiskListing(std::shared_ptr<const DiskListing> listing, DiskListing* filling)
    : listing_(std::move(listing)), previous_(t_current), previousFilling_(t_filling)
{
    if (listing_ != nullptr)
        t_current = listing_.get();
    if (filling != nullptr)
        t_filling = filling;
}

UsingDiskListing::~UsingDiskListing()
{
    t_current = previous_;
    t_filling = previousFilling_;
}

const DiskListing* UsingDiskListing::Current()
{
    return t_current;
}

DiskListing* UsingDiskListing::Filling()
{
    return t_filling;
}
