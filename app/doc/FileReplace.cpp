#include "app/doc/FileReplace.h"

#include "app/doc/ProtectionFileNames.h"
#include "platform/util/CoreFile.h"
#include "platform/util/FileUtil.h"

#include <windows.h>

#include <cwchar>
#include <cwctype>

namespace {

// The temporaries are named by the system from this prefix: "qx", one to four hexadecimal
// digits, ".tmp".
constexpr wchar_t kTemporaryPrefix[] = L"qx";

// A new, empty file of a unique name in the folder of path; empty when none can be made there.
std::wstring MakeTemporaryBeside(const std::wstring& path)
{
    std::wstring folder = FolderOfPath(path);
    if (folder.empty())
        folder = L".";
    wchar_t temp[MAX_PATH] = {};
    if (!::GetTempFileNameW(folder.c_str(), kTemporaryPrefix, 0, temp))
        return {};
    return temp;
}

bool IsTemporaryName(const wchar_t* name)
{
    const size_t length = std::wcslen(name);
    const size_t prefix = std::wcslen(kTemporaryPrefix);
    constexpr size_t kSuffix = 4;   // ".tmp"
    if (length < prefix + 1 + kSuffix || length > prefix + 4 + kSuffix ||
        _wcsnicmp(name, kTemporaryPrefix, prefix) != 0 || _wcsicmp(name + length - kSuffix, L".tmp") != 0)
        return false;
    for (size_t i = prefix; i < length - kSuffix; ++i)
        if (!std::iswxdigit(name[i]))
            return false;
    return true;
}

// A temporary goes even when it took the read-only mark of the file moved onto it.
bool RemoveTemporary(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    return CoreFile::Delete(path.c_str()) != FALSE;
}

// Moves from onto the name to in one step, replacing what is there: the name to never stands
// empty. A read-only file there loses its mark first, as it is replaced anyway.
bool MoveOnto(const std::wstring& from, const std::wstring& to)
{
    constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (::MoveFileExW(from.c_str(), to.c_str(), kFlags))
        return true;
    DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(to.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY) &&
        ::SetFileAttributesW(to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
        if (::MoveFileExW(from.c_str(), to.c_str(), kFlags))
            return true;
        error = ::GetLastError();
        ::SetFileAttributesW(to.c_str(), attributes);
    }
    ::SetLastError(error);
    return false;
}

// A second name for the file at path, a temporary beside it: a hard link where the volume has
// them, else a copy. Empty when neither can be made.
std::wstring SecondNameOf(const std::wstring& path)
{
    const std::wstring name = MakeTemporaryBeside(path);
    if (name.empty())
        return {};
    // The system made the temporary to hold its name; the link takes its place.
    if (CoreFile::Delete(name.c_str()) && ::CreateHardLinkW(name.c_str(), path.c_str(), nullptr))
        return name;
    if (CoreFile::CopyFileW(path.c_str(), name.c_str(), FALSE))
        return name;
    const DWORD error = ::GetLastError();
    RemoveTemporary(name);
    ::SetLastError(error);
    return {};
}

// ERROR_SUCCESS when every name of the file may be moved or removed; else why not (another
// program holds it open and does not share its removal). The names of a hard link share that.
DWORD CheckMovable(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    ::CloseHandle(file);
    return ERROR_SUCCESS;
}

} // namespace

bool ReplaceFileKeepingPrev(const std::wstring& path, const std::wstring& prevPath, const FileWriter& write)
{
    const std::wstring temp = MakeTemporaryBeside(path);
    if (temp.empty())
        return false;
    // On failure the cause stays the thread's last error, whatever the clean-up does after it.
    auto fail = [](DWORD error) {
        ::SetLastError(error ? error : ERROR_WRITE_FAULT);
        return false;
    };
    if (!write(temp.c_str())) {
        const DWORD error = ::GetLastError();
        RemoveTemporary(temp);
        return fail(error);
    }

    // With no file before, the new one takes the name and a former "-prev" copy stays.
    if (!FileExists(path.c_str())) {
        if (MoveOnto(temp, path))
            return true;
        const DWORD error = ::GetLastError();
        RemoveTemporary(temp);
        return fail(error);
    }

    // Neither name may stand empty at any moment, whenever the console is ended: the former
    // version gets a second name, which replaces the "-prev" copy in one move, and the new
    // version then replaces the file in one move. The former "-prev" copy keeps a name of its
    // own until the new file is in place, for the way back. A file held open by another program
    // is found first: a second name of it could then be neither moved nor removed.
    const bool hadPrev = FileExists(prevPath.c_str()) != FALSE;
    DWORD held = CheckMovable(path);
    if (held == ERROR_SUCCESS && hadPrev)
        held = CheckMovable(prevPath);
    if (held != ERROR_SUCCESS) {
        RemoveTemporary(temp);
        return fail(held);
    }
    std::wstring formerPrev;
    if (hadPrev) {
        formerPrev = SecondNameOf(prevPath);
        if (formerPrev.empty()) {
            const DWORD error = ::GetLastError();
            RemoveTemporary(temp);
            return fail(error);
        }
    }
    const std::wstring former = SecondNameOf(path);
    if (former.empty() || !MoveOnto(former, prevPath)) {
        const DWORD error = ::GetLastError();
        if (!former.empty())
            RemoveTemporary(former);
        if (!formerPrev.empty())
            RemoveTemporary(formerPrev);
        RemoveTemporary(temp);
        return fail(error);
    }
    // Where the two names were one file already (a save ended between its moves), the host may
    // keep the moved name: it goes.
    RemoveTemporary(former);
    if (!MoveOnto(temp, path)) {
        const DWORD error = ::GetLastError();
        if (formerPrev.empty())
            RemoveTemporary(prevPath);
        else
            MoveOnto(formerPrev, prevPath);
        RemoveTemporary(temp);
        return fail(error);
    }
    if (!formerPrev.empty())
        RemoveTemporary(formerPrev);
    return true;
}

void RemoveStaleTemporaries(const std::wstring& folder)
{
    std::wstring base = folder;
    if (!base.empty() && base.back() != L'\\')
        base += L'\\';
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((base + kTemporaryPrefix + L"*.tmp").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        // The pattern also meets long names through their short ones: the name itself decides.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsTemporaryName(found.cFileName))
            RemoveTemporary(base + found.cFileName);
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
}
