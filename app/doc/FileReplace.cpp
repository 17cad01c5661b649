#include "app/doc/FileReplace.h"

#include "app/doc/ProtectionFileNames.h"
#include "platform/util/CoreFile.h"
#include "platform/util/FileUtil.h"

#include <windows.h>

namespace {

// A new, empty file of a unique name in the folder of path; empty when none can be made there.
std::wstring MakeTemporaryBeside(const std::wstring& path)
{
    std::wstring folder = FolderOfPath(path);
    if (folder.empty())
        folder = L".";
    wchar_t temp[MAX_PATH] = {};
    if (!::GetTempFileNameW(folder.c_str(), L"qx", 0, temp))
        return {};
    return temp;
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
        CoreFile::Delete(temp.c_str());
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
                CoreFile::Delete(aside.c_str());
            CoreFile::Delete(temp.c_str());
            return fail(error);
        }
    }
    auto putBack = [&] {
        if (!aside.empty())
            MoveOnto(aside, prevPath);
        CoreFile::Delete(temp.c_str());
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
            CoreFile::Delete(aside.c_str());
        else
            MoveOnto(aside, prevPath);
    }
    return true;
}
