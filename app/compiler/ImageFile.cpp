#include "app/compiler/ImageFile.h"

#include "platform/core/CSFile.h"
#include "platform/core/Folders.h"
#include "platform/util/FileEnum.h"
#include "platform/util/FileUtil.h"

namespace {

std::wstring Join(const wchar_t* folder, const wchar_t* name)
{
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    return path + name;
}

bool WriteWhole(const std::wstring& path, const BYTE* image, size_t size)
{
    if (size > MAXDWORD)
        return false;
    CSFile file(path.c_str(), CoreFile::modeWrite);
    if (!file.IsReady())
        return false;
    const bool written = file.WriteBin(image, static_cast<DWORD>(size)) && file.SetEndOfFile() && file.Flush();
    file.Close();
    return written;
}

} // namespace

ImageFileResult WriteImageFile(const wchar_t* folder, const wchar_t* imageFolder, const BYTE* image, size_t size,
                               std::wstring* failedPath)
{
    if (!FolderExists(folder))
        CreateFolder(folder);
    if (!FolderExists(folder))
    {
        *failedPath = folder;
        return ImageFileResult::NoFolder;
    }
    const std::wstring target = Join(imageFolder, kImageFileName);
    const std::wstring temporary = target + L".new";
    if (!WriteWhole(temporary, image, size) ||
        !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        ::DeleteFileW(temporary.c_str());
        *failedPath = target;
        return ImageFileResult::WriteFailed;
    }
    return ImageFileResult::Written;
}

void DeleteObsoleteImageFiles(const wchar_t* folder)
{
    const std::wstring old = Join(folder, L"Qvex.QXP");
    if (!FileExists(old.c_str()))
        return;
    ::DeleteFileW(old.c_str());
    ForEachFileObject(FEFO_FILES | FEFO_DELETE, folder, L"*.QXD", nullptr);
}
