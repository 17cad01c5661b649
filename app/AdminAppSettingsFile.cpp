// CAdminApp: the settings file. While the console does not run, its registry subtree
// (HKCU\Software\Tavelor\<settings subkey>) lives in the file "Qvex.CFG"; start-up moves the
// file into the registry and the exit moves the subtree back into the file.
#include "app/AdminApp.h"

#include "platform/core/Folders.h"
#include "platform/core/Product.h"
#include "platform/core/RegTree.h"
#include "platform/core/TreeFile.h"
#include "platform/util/FileUtil.h"
#include "platform/util/PathUtil.h"
#include "platform/util/RegKey.h"

#include <string>

namespace {

constexpr wchar_t kSettingsFileName[] = L"Qvex.CFG";
constexpr wchar_t kSettingsRoot[] = L"HKCU\\Software\\Tavelor";

std::wstring SettingsFileIn(const wchar_t* folder)
{
    wchar_t path[MAX_PATH] = {};
    if (!folder || !folder[0] || !MakePath(path, folder, kSettingsFileName, nullptr, MAX_PATH))
        return {};
    return path;
}

std::wstring DefaultSettingsFile()
{
    wchar_t folder[MAX_PATH] = {};
    if (!GetDefaultFolderForQXA(nullptr, folder, MAX_PATH))
        return {};
    return SettingsFileIn(folder);
}

} // namespace

BOOL CAdminApp::MigrateSettingsFile(BOOL import)
{
    return import ? ImportSettingsFile() : ExportSettingsFile();
}

BOOL CAdminApp::ImportSettingsFile()
{
    settingsImported = 0;
    RegKey root(kSettingsRoot, nullptr, RegKey::modeWrite);
    wchar_t install[MAX_PATH] = {};
    std::wstring path = GetInstallFolder(install, MAX_PATH) ? SettingsFileIn(install) : std::wstring();
    const bool installCopy = !path.empty() && FileExists(path.c_str());
    if (!installCopy)
        path = DefaultSettingsFile();
    RegXmlTree tree;
    if (!root.IsReady() || path.empty() || !FileExists(path.c_str()) || !ReadTreeFromFile(&tree, path.c_str()))
        return TRUE;
    const wchar_t* subKey = GetMyProductInfo()->GetSettingsSubKey();
    if (!root.DelSubKey(subKey) || !WriteRegSubKeyFromTree(root, &tree))
        return TRUE;
    settingsImported = 1;
    // An install-folder copy is taken over once; from then on the default folder holds the file.
    if (installCopy && path.size() + 4 < MAX_PATH)
        ::MoveFileW(path.c_str(), (path + L".old").c_str());
    return TRUE;
}

BOOL CAdminApp::ExportSettingsFile()
{
    RegKey root(kSettingsRoot, nullptr, RegKey::modeWrite);
    const std::wstring path = DefaultSettingsFile();
    if (!root.IsReady() || path.empty())
        return FALSE;
    const wchar_t* subKey = GetMyProductInfo()->GetSettingsSubKey();
    RegXmlTree tree;
    if (!ReadRegSubKeyToTree(root, subKey, &tree, nullptr, 0))
        return FALSE;
    // The subtree leaves the registry only once the file holds it.
    if (!WriteTreeToFile(&tree, path.c_str(), 2))
        return FALSE;
    return root.DelSubKey(subKey);
}
