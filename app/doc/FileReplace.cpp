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

} // namespace

bool ReplaceFileKeepingPrev(const std::wstring& path, const std::wstring& prevPath, const FileWriter& write)
{
    const std::wstring temp = MakeTemporaryBeside(path);
    if (temp.empty())
        return false;
    if (!write(temp.c_str())) {
        CoreFile::Delete(temp.c_str());
        return false;
    }

    const bool hadFile = FileExists(path.c_str()) != FALSE;
    if (hadFile) {
        if (FileExists(prevPath.c_str()))
            CoreFile::Delete(prevPath.c_str());
        if (!CoreFile::RenameFile(path.c_str(), prevPath.c_str())) {
            CoreFile::Delete(temp.c_str());
            return false;
        }
    }
    if (!CoreFile::RenameFile(temp.c_str(), path.c_str())) {
        // Put the old file back where it was.
        if (hadFile)
            CoreFile::RenameFile(prevPath.c_str(), path.c_str());
        CoreFile::Delete(temp.c_str());
        return false;
    }
    return true;
}
