#include "platform/core/Folders.h"

#include "platform/core/FolderAccess.h"
#include "platform/core/ProductKeys.h"
#include "platform/core/TextBuffer.h"
#include "platform/util/RegKey.h"

#include <shlobj.h>

#include <cwchar>
#include <string>

namespace {

std::wstring g_homeDir;

// The product's folder in the common application data folder.
std::wstring CommonDataFolder() {
    const std::wstring root = qx::core::ProductDataRoot();
    return root.empty() ? root : root + L"\\Quorvex";
}

// A folder or name for the caller: none (empty) counts as a failure, and so does one that
// does not fit.
BOOL GiveFolder(const std::wstring& text, wchar_t* out, int size) {
    if (!out || size <= 0)
        return FALSE;
    if (text.empty()) {
        out[0] = L'\0';
        return FALSE;
    }
    return qx::core::CopyWhole(text, out, static_cast<size_t>(size)) ? TRUE : FALSE;
}

std::wstring ModuleFolder() {
    wchar_t path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return {};
    std::wstring folder = path;
    size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash);
}

} // namespace

BOOL WorkingFolder(int kind, wchar_t* out) {
    if (kind != 0 && kind != 1)
        return GiveFolder({}, out, MAX_PATH);
    std::wstring base = CommonDataFolder();
    return GiveFolder(base.empty() ? base : base + L"\\Protection", out, MAX_PATH);
}

BOOL GetDefaultFolderForQXA(HWND /*owner*/, wchar_t* out, int size, BOOL /*reserved*/) {
    return GiveFolder(CommonDataFolder(), out, size);
}

BOOL CreateFolder(const wchar_t* path) {
    if (!path || !*path)
        return FALSE;
    // Level by level from the top, so that each folder made under the product's data root gets
    // the product's access list rather than the inherited rights.
    const std::wstring full = path;
    for (size_t end = 0; end != std::wstring::npos;) {
        end = full.find_first_of(L"\\/", end + 1);
        const std::wstring level = full.substr(0, end);
        // A level that cannot be made (a drive, a server's name) shows in the final test.
        if (::GetFileAttributesW(level.c_str()) == INVALID_FILE_ATTRIBUTES)
            qx::core::CreateOneFolder(level);
    }
    const DWORD attributes = ::GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL GetAltFileName(wchar_t* out, int size, const wchar_t* path) {
    if (!out || size <= 0)
        return FALSE;
    out[0] = L'\0';
    if (!path || !*path)
        return FALSE;
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(path, &data);
    if (find == INVALID_HANDLE_VALUE)
        return FALSE;
    ::FindClose(find);
    if (!data.cAlternateFileName[0] || _wcsicmp(data.cAlternateFileName, data.cFileName) == 0)
        return TRUE;
    return GiveFolder(data.cAlternateFileName, out, size);
}

BOOL GetAltFileName(wchar_t* out, int size, const wchar_t* folder, const wchar_t* name) {
    if (!folder || !name)
        return GetAltFileName(out, size, nullptr);
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    return GetAltFileName(out, size, (path + name).c_str());
}

namespace {

BOOL RenameObject(const wchar_t* oldPath, const wchar_t* newPath, bool folder) {
    if (!oldPath || !newPath || !*oldPath || !*newPath)
        return FALSE;
    const DWORD attributes = ::GetFileAttributesW(oldPath);
    if (attributes == INVALID_FILE_ATTRIBUTES || ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folder)
        return FALSE;
    // A change of case only goes through a name of its own: a file system that ignores case
    // may take the new name for the old one and keep the old spelling.
    if (::CompareStringOrdinal(oldPath, -1, newPath, -1, TRUE) == CSTR_EQUAL && wcscmp(oldPath, newPath) != 0) {
        const std::wstring step = std::wstring(oldPath) + L".qx-rename-" + std::to_wstring(::GetTickCount64());
        if (!::MoveFileExW(oldPath, step.c_str(), 0))
            return FALSE;
        if (::MoveFileExW(step.c_str(), newPath, 0))
            return TRUE;
        ::MoveFileExW(step.c_str(), oldPath, 0);
        return FALSE;
    }
    return ::MoveFileExW(oldPath, newPath, 0);
}

} // namespace

BOOL RenameFolder(const wchar_t* oldPath, const wchar_t* newPath, int /*flags*/) {
    return RenameObject(oldPath, newPath, true);
}

BOOL RenameFile(const wchar_t* oldPath, const wchar_t* newPath, int /*flags*/) {
    return RenameObject(oldPath, newPath, false);
}

void SetHomeDir(const wchar_t* folder) {
    g_homeDir = folder && *folder ? folder : ModuleFolder();
    while (g_homeDir.size() > 3 && g_homeDir.back() == L'\\')
        g_homeDir.pop_back();
}

const wchar_t* GetHomeDir() {
    if (g_homeDir.empty())
        SetHomeDir(nullptr);
    return g_homeDir.c_str();
}

BOOL GetLocalPath(const wchar_t* name, wchar_t* out, int size) {
    std::wstring path = GetHomeDir();
    if (path.empty())
        return GiveFolder({}, out, size);
    return GiveFolder(path + L"\\" + (name ? name : L""), out, size);
}

BOOL GetInstallFolder(wchar_t* out, int size) {
    RegKey key(HKEY_LOCAL_MACHINE, (std::wstring(qx::core::kMachineKey) + L"\\Setup").c_str(),
               RegKey::modeRead);
    if (key.IsReady()) {
        std::wstring recorded = key.GetString(L"InstallFolder");
        if (!recorded.empty())
            return GiveFolder(recorded, out, size);
    }
    return GiveFolder(ModuleFolder(), out, size);
}
