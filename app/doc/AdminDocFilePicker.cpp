// CAdminDoc: the file picker of the import and the export. Both offer the protection file's type
// and open in the folder that the last of them used in this run, or else in the product's own.
#include "app/doc/AdminDoc.h"

#include "app/AdminApp.h"
#include "app/frame/MainFrame.h"
#include "platform/core/Browse.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"

#include <cwchar>
#include <string>

namespace {

constexpr UINT kTextAllFiles = 40177;
constexpr UINT kTextConfigurationFiles = 40178;

std::wstring FolderOf(const wchar_t* path)
{
    wchar_t folder[260] = {};
    std::wcsncpy(folder, path, 259);
    StripFileName(folder);
    return folder;
}

} // namespace

BOOL CAdminDoc::BrowseConfigurationFile(int mode, wchar_t* path, const wchar_t* offeredName, const wchar_t* title)
{
    std::wstring folder = lastConfigurationFolder_;
    if (folder.empty() || !FolderExists(folder.c_str())) {
        CAdminApp* app = GetAdminApp();
        folder = FolderOf(app->currentPath[0] ? app->currentPath : app->GetDefaultFilePath().c_str());
    }
    path[0] = L'\0';
    if (offeredName)
        std::wcsncpy(path, (folder.empty() || folder.back() == L'\\' ? folder : folder + L"\\").append(offeredName).c_str(),
                     259);
    const std::wstring filter = std::wstring(GetLangString(kTextConfigurationFiles, L"Quorvex configuration (*.QX)")) +
                                L"|*.QX|" + GetLangString(kTextAllFiles, L"All files (*.*)") + L"|*.*";
    if (!BrowseForFile(MainFrameWindow(), mode, path, folder.c_str(), filter.c_str(), L"QX", title) || !path[0])
        return FALSE;
    lastConfigurationFolder_ = FolderOf(path);
    return TRUE;
}
