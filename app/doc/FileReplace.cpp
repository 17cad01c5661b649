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

// Moves from onto the name to, which may already exist (a temporary file made for it).
bool MoveOnto(const std::wstring& from, const std::wstring& to)
{
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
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

    // The former "-prev" copy is only moved aside, and removed once the new file is in place:
    // any rename below that fails puts every file back where it was.
    std::wstring aside;
    if (FileExists(prevPath.c_str())) {
        aside = MakeTemporaryBeside(prevPath);
        if (aside.empty() || !MoveOnto(prevPath, aside)) {
            const DWORD error = ::GetLastError();
            if (!aside.empty())
                RemoveTemporary(aside);
            RemoveTemporary(temp);
            return fail(error);
        }
    }
    auto putBack = [&] {
        if (!aside.empty())
            MoveOnto(aside, prevPath);
        RemoveTemporary(temp);
    };

    const bool hadFile = FileExists(path.c_str()) != FALSE;
    if (hadFile && !CoreFile::RenameFile(path.c_str(), prevPath.c_str())) {
        const DWORD error = ::GetLastError();
        putBack();
        return fail(error);
    }
    if (!CoreFile::RenameFile(temp.c_str(), path.c_str())) {
        const DWORD error = ::GetLastError();
        if (hadFile)
            CoreFile::RenameFile(prevPath.c_str(), path.c_str());
        putBack();
        return fail(error);
    }
    // With no file before, nothing took the "-prev" name: the last good copy goes back to it.
    if (!aside.empty()) {
        if (hadFile)
            RemoveTemporary(aside);
        else
            MoveOnto(aside, prevPath);
    }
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
