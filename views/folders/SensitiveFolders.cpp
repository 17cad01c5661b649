#include "views/folders/SensitiveFolders.h"

#include <shlobj.h>

#include <future>

#include "platform/core/Folders.h"
#include "platform/core/Messages.h"
#include "platform/util/PathUtil.h"
#include "platform/util/ShellFolders.h"

namespace {

constexpr UINT kAdviceProductFolderNoAccess = 42188;
constexpr UINT kAdviceProductFolderHidden = 42189;
constexpr UINT kAdviceMayMalfunction = 42190;
constexpr UINT kAdviceUseSubfolder = 42191;
constexpr UINT kAdviceDoNotRestrict = 42192;

constexpr int kNameDesktop = 50034;
constexpr int kNameDocuments = 50035;
constexpr int kNameLocalDisk = 50036;
constexpr int kNameProgramFiles = 50042;

std::wstring WithoutBackSlash(const wchar_t* path)
{
    wchar_t buffer[MAX_PATH];
    ::lstrcpynW(buffer, path != nullptr ? path : L"", MAX_PATH);
    RemoveBackSlash(buffer);
    return buffer;
}

std::wstring Special(HWND owner, int csidl)
{
    wchar_t path[MAX_PATH] = {};
    if (!GetSpecialFolderPath(owner, csidl, path))
        return {};
    return WithoutBackSlash(path);
}

std::wstring ParentOf(const std::wstring& path)
{
    const size_t cut = path.find_last_of(L"\\/");
    if (cut == std::wstring::npos || cut < 3)
        return {};
    return path.substr(0, cut);
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return !a.empty() && !b.empty()
        && ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The item is the folder or, where the row allows it, one of the folders above it.
bool ItemIsOrHolds(const std::wstring& item, const std::wstring& folder, bool parentsToo)
{
    if (SamePath(item, folder))
        return true;
    return parentsToo && !item.empty() && !folder.empty() && IsSubFolderOf(folder.c_str(), item.c_str(), 1);
}

// The root of the system drive as "C:" and "C:\".
bool IsSystemDriveRoot(const std::wstring& item, const std::wstring& windows)
{
    if (windows.size() < 2 || windows[1] != L':')
        return false;
    return SamePath(item, windows.substr(0, 2)) || SamePath(item, windows.substr(0, 2) + L"\\");
}

SensitiveRow Row(int number, std::wstring path, BYTE maxAccess, BYTE maxVisibility, UINT adviceId,
                 std::wstring name, BOOL ask)
{
    SensitiveRow row;
    row.number = number;
    row.path = std::move(path);
    row.maxAccess = maxAccess;
    row.maxVisibility = maxVisibility;
    row.adviceId = adviceId;
    row.name = std::move(name);
    row.ask = ask;
    return row;
}

std::wstring CoreName(int number)
{
    return qx::core::MessageText(number);
}

// The folders the system and the shell name: all of a reading but the program's own two.
SystemFolders ReadShellFolders(HWND owner)
{
    SystemFolders folders;
    wchar_t path[MAX_PATH] = {};
    if (::GetWindowsDirectoryW(path, MAX_PATH) != 0)
        folders.windows = WithoutBackSlash(path);
    if (::GetSystemDirectoryW(path, MAX_PATH) != 0)
        folders.system = WithoutBackSlash(path);
    folders.commonAppData = Special(owner, CSIDL_COMMON_APPDATA);
    folders.appData = Special(owner, CSIDL_APPDATA);
    folders.programFiles = Special(owner, CSIDL_PROGRAM_FILES);
    if (folders.programFiles.empty() && folders.windows.size() >= 2)
        folders.programFiles = folders.windows.substr(0, 2) + L"\\Program Files";
    folders.programFilesX86 = Special(owner, CSIDL_PROGRAM_FILESX86);
    folders.commonDesktop = Special(owner, CSIDL_COMMON_DESKTOPDIRECTORY);
    folders.profile = Special(owner, CSIDL_PROFILE);
    folders.profiles = ParentOf(folders.profile);
    folders.documents = Special(owner, CSIDL_PERSONAL);
    folders.desktop = Special(owner, CSIDL_DESKTOPDIRECTORY);
    return folders;
}

// The program's folder and the product's working folder, which the start-up sets on the way.
void AddProgramFolders(SystemFolders& folders)
{
    folders.program = WithoutBackSlash(GetHomeDir());
    wchar_t path[MAX_PATH] = {};
    if (WorkingFolder(0, path))
        folders.working = WithoutBackSlash(path);
}

std::future<SystemFolders>& PreparedShellFolders()
{
    static std::future<SystemFolders> prepared;
    return prepared;
}

}  // namespace

SystemFolders SystemFolders::FromShell(HWND owner)
{
    return ReadShellFolders(owner);
}

SystemFolders SystemFolders::FromSystem(HWND owner)
{
    SystemFolders folders = ReadShellFolders(owner);
    AddProgramFolders(folders);
    return folders;
}

void SystemFolders::PrepareKnown()
{
    std::future<SystemFolders>& prepared = PreparedShellFolders();
    if (!prepared.valid())
        prepared = std::async(std::launch::async, [] { return ReadShellFolders(nullptr); });
}

const SystemFolders& SystemFolders::Known(HWND owner)
{
    static std::wstring programFolder;
    static SystemFolders known;
    const std::wstring program = WithoutBackSlash(GetHomeDir());
    if (programFolder.empty() || programFolder != program)
    {
        std::future<SystemFolders>& prepared = PreparedShellFolders();
        known = prepared.valid() ? prepared.get() : ReadShellFolders(owner);
        AddProgramFolders(known);
        programFolder = program;
    }
    return known;
}

std::vector<StandardFolder> StandardFolderTable(const SystemFolders& folders)
{
    const StandardFolder all[] = {
        {folders.windows, 1, 1},         {folders.system, 1, 1},        {folders.program, 2, 1},
        {folders.working, 2, 1},         {folders.commonAppData, 1, 1}, {folders.appData, 1, 1},
        {folders.programFiles, 1, 1},    {folders.programFilesX86, 1, 1}, {folders.commonDesktop, 1, 1},
        {folders.profile, 1, 1},         {folders.profiles, 1, 1},
    };
    std::vector<StandardFolder> table;
    for (const StandardFolder& folder : all)
        if (!folder.path.empty())
            table.push_back(folder);
    return table;
}

std::vector<SensitiveRow> SensitiveRowsFor(const SystemFolders& folders, const SensitiveItem* item)
{
    std::vector<SensitiveRow> rows;
    const std::wstring itemPath = item != nullptr ? item->path : std::wstring();
    const bool onItem = item != nullptr;

    if (onItem && !itemPath.empty())
    {
        if (item->isSystemObject)
            rows.push_back(Row(1, itemPath, 1, 1, kAdviceMayMalfunction, L"System", TRUE));
        if (IsSystemDriveRoot(itemPath, folders.windows))
            rows.push_back(Row(2, itemPath, 1, 1, kAdviceDoNotRestrict, CoreName(kNameLocalDisk), FALSE));
    }

    // A row that applies always: every row of a check without an item, else the item's own.
    auto always = [&](std::vector<SensitiveRow>& into, SensitiveRow row, bool parentsToo) {
        if (row.path.empty())
            return;
        if (!onItem || ItemIsOrHolds(itemPath, row.path, parentsToo))
            into.push_back(std::move(row));
    };
    // A row only for the item that is the folder (or holds it).
    auto ownItem = [&](std::vector<SensitiveRow>& into, SensitiveRow row) {
        if (onItem && !row.path.empty() && ItemIsOrHolds(itemPath, row.path, true))
            into.push_back(std::move(row));
    };

    always(rows, Row(3, folders.profile, 1, 1, kAdviceDoNotRestrict, L"Users", FALSE), false);
    always(rows, Row(4, folders.profiles, 1, 1, kAdviceDoNotRestrict, L"Users", FALSE), false);
    always(rows, Row(5, folders.program, 2, 3, kAdviceProductFolderNoAccess, L"", TRUE), true);
    if (!SamePath(folders.working, folders.program))
        always(rows, Row(14, folders.working, 2, 3, kAdviceProductFolderNoAccess, L"", TRUE), true);
    // Hiding is asked about for the program's folder alone: its question speaks of the
    // installation folder, and hiding the working folder is what stealth mode does.
    ownItem(rows, Row(6, folders.program, 3, 1, kAdviceProductFolderHidden, L"", TRUE));
    always(rows, Row(7, folders.windows, 1, 1, kAdviceMayMalfunction, L"Windows", TRUE), false);
    always(rows, Row(8, folders.system, 2, 1, kAdviceMayMalfunction, L"System", TRUE), false);
    always(rows, Row(9, folders.documents, 3, 2, kAdviceUseSubfolder, CoreName(kNameDocuments), TRUE), false);
    always(rows, Row(10, folders.desktop, 2, 1, kAdviceUseSubfolder, CoreName(kNameDesktop), TRUE), false);
    always(rows, Row(11, folders.programFiles, 2, 1, kAdviceMayMalfunction, CoreName(kNameProgramFiles), TRUE), false);
    always(rows, Row(12, folders.programFilesX86, 2, 1, kAdviceMayMalfunction, CoreName(kNameProgramFiles), TRUE),
           false);
    always(rows, Row(13, folders.commonDesktop, 2, 1, kAdviceUseSubfolder, CoreName(kNameDesktop), TRUE), false);
    return rows;
}
