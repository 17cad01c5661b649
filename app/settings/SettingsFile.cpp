#include "app/settings/SettingsFile.h"

#include "platform/core/Folders.h"
#include "platform/core/Product.h"
#include "platform/core/RegTree.h"
#include "platform/core/TreeFile.h"
#include "platform/util/FileUtil.h"
#include "platform/util/RegKey.h"

#include <cwchar>

namespace {

constexpr wchar_t kStagingSuffix[] = L".importing";
constexpr wchar_t kRetiredSuffix[] = L".replaced";
// A value beside the subtree, named after it: while it is set, the subtree holds settings newer
// than the default folder's file, which the next start then leaves alone.
constexpr wchar_t kKeptSuffix[] = L".kept";

std::wstring JoinPath(const std::wstring& folder, const wchar_t* name)
{
    if (folder.empty())
        return {};
    std::wstring path = folder;
    if (path.back() != L'\\' && path.back() != L'/')
        path += L'\\';
    return path + name;
}

bool SubKeyExists(HKEY parent, const std::wstring& name)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

bool DeleteTree(HKEY parent, const std::wstring& name)
{
    const LONG error = ::RegDeleteTreeW(parent, name.c_str());
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND;
}

// Renames a subkey; where the system cannot rename, the subtree is copied and the old one deleted.
bool RenameSubKey(HKEY parent, const std::wstring& from, const std::wstring& to)
{
    if (::RegRenameKey(parent, from.c_str(), to.c_str()) == ERROR_SUCCESS)
        return true;
    HKEY source = nullptr;
    if (::RegOpenKeyExW(parent, from.c_str(), 0, KEY_READ, &source) != ERROR_SUCCESS)
        return false;
    HKEY target = nullptr;
    bool copied = ::RegCreateKeyExW(parent, to.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target,
                                    nullptr) == ERROR_SUCCESS &&
                  ::RegCopyTreeW(source, nullptr, target) == ERROR_SUCCESS;
    if (target)
        ::RegCloseKey(target);
    ::RegCloseKey(source);
    if (!copied) {
        DeleteTree(parent, to);
        return false;
    }
    return DeleteTree(parent, from);
}

// The tree's one "Key" element at the top, renamed so the subtree is written under another name.
bool RenameTopKey(XmlTree& tree, const wchar_t* name)
{
    if (tree.GetCount() != 1)
        return false;   // the file carries exactly the settings subtree
    POSITION pos = tree.GetHeadPos();
    XmlTreeItem* top = tree.GetNextItem(pos);
    if (!top || std::wcscmp(top->GetName(), L"Key") != 0)
        return false;
    top->SetAttrib(L"Name", name);
    return true;
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    wchar_t fullA[MAX_PATH] = {}, fullB[MAX_PATH] = {};
    const DWORD lengthA = ::GetFullPathNameW(a.c_str(), MAX_PATH, fullA, nullptr);
    const DWORD lengthB = ::GetFullPathNameW(b.c_str(), MAX_PATH, fullB, nullptr);
    if (!lengthA || lengthA >= MAX_PATH || !lengthB || lengthB >= MAX_PATH)
        return false;
    return ::CompareStringOrdinal(fullA, -1, fullB, -1, TRUE) == CSTR_EQUAL;
}

std::wstring KeptValueName(const SettingsPlaces& places)
{
    return places.subKey + kKeptSuffix;
}

bool IsKept(const SettingsPlaces& places)
{
    RegKey parent(places.root, places.parentKey.c_str(), RegKey::modeRead);
    return parent.IsReady() && parent.GetDWORD(KeptValueName(places).c_str(), 0) != 0;
}

void SetKept(const SettingsPlaces& places, bool kept)
{
    RegKey parent(places.root, places.parentKey.c_str(), RegKey::modeWrite);
    if (!parent.IsReady())
        return;
    if (kept)
        parent.PutDWORD(KeptValueName(places).c_str(), 1);
    else if (parent.HasValue(KeptValueName(places).c_str()))
        parent.DelValue(KeptValueName(places).c_str());
}

} // namespace

std::wstring SettingsFileForNextStart(const SettingsPlaces& places)
{
    const std::wstring installCopy = JoinPath(places.installFolder, kSettingsFileName);
    if (!installCopy.empty() && FileExists(installCopy.c_str()))
        return installCopy;
    return JoinPath(places.defaultFolder, kSettingsFileName);
}

SettingsPlaces CurrentSettingsPlaces()
{
    SettingsPlaces places;
    places.subKey = GetMyProductInfo()->GetSettingsSubKey();
    wchar_t folder[MAX_PATH] = {};
    if (GetInstallFolder(folder, MAX_PATH))
        places.installFolder = folder;
    folder[0] = L'\0';
    if (GetDefaultFolderForQXA(nullptr, folder, MAX_PATH))
        places.defaultFolder = folder;
    return places;
}

BOOL ImportSettingsFile(const SettingsPlaces& places)
{
    std::wstring path = JoinPath(places.installFolder, kSettingsFileName);
    const bool installCopy = !path.empty() && FileExists(path.c_str());
    if (!installCopy) {
        // Settings the last exit could not write to the default folder stay as they are.
        if (IsKept(places)) {
            HKEY parent = nullptr;
            const bool there = ::RegOpenKeyExW(places.root, places.parentKey.c_str(), 0, KEY_READ, &parent) ==
                                   ERROR_SUCCESS &&
                               SubKeyExists(parent, places.subKey);
            if (parent)
                ::RegCloseKey(parent);
            if (there)
                return FALSE;
            SetKept(places, false);
        }
        path = JoinPath(places.defaultFolder, kSettingsFileName);
    }
    if (path.empty() || !FileExists(path.c_str()))
        return FALSE;

    RegXmlTree tree;
    if (!ReadTreeFromFile(&tree, path.c_str()))
        return FALSE;

    HKEY parent = nullptr;
    if (::RegCreateKeyExW(places.root, places.parentKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &parent,
                          nullptr) != ERROR_SUCCESS)
        return FALSE;
    const std::wstring staging = places.subKey + kStagingSuffix;
    const std::wstring retired = places.subKey + kRetiredSuffix;
    DeleteTree(parent, staging);   // left by an import that was cut short
    bool done = false;
    if (RenameTopKey(tree, staging.c_str())) {
        RegKey key;
        key.Open(places.root, places.parentKey.c_str(), RegKey::modeWrite);
        if (key.IsReady() && WriteRegSubKeyFromTree(key, &tree) && SubKeyExists(parent, staging)) {
            // The complete new subtree is there: swap it in, the old one kept until it is.
            const bool hadOld = SubKeyExists(parent, places.subKey);
            DeleteTree(parent, retired);
            if (!hadOld || RenameSubKey(parent, places.subKey, retired)) {
                if (RenameSubKey(parent, staging, places.subKey)) {
                    DeleteTree(parent, retired);
                    done = true;
                } else if (hadOld) {
                    RenameSubKey(parent, retired, places.subKey);
                }
            }
        }
    }
    if (!done)
        DeleteTree(parent, staging);
    ::RegCloseKey(parent);

    if (done && installCopy) {
        const std::wstring old = path + L".old";
        if (old.size() < MAX_PATH)
            ::MoveFileW(path.c_str(), old.c_str());
        // The installer's settings are newer than the default folder's file until an exit has
        // written them there.
        SetKept(places, true);
    }
    return done ? TRUE : FALSE;
}

BOOL ExportSettingsFile(const SettingsPlaces& places, const SettingsPathQuestion& ask, const SettingsCopyNote& note)
{
    RegKey key;
    key.Open(places.root, places.parentKey.c_str(), RegKey::modeWrite);
    if (!key.IsReady())
        return FALSE;
    RegXmlTree tree;
    if (!ReadRegSubKeyToTree(key, places.subKey.c_str(), &tree, nullptr, 0))
        return FALSE;

    wchar_t path[MAX_PATH] = {};
    const std::wstring defaultPath = JoinPath(places.defaultFolder, kSettingsFileName);
    if (defaultPath.size() >= MAX_PATH)
        return FALSE;
    std::wcsncpy(path, defaultPath.c_str(), MAX_PATH - 1);
    for (;;) {
        const std::wstring target = path;
        const std::wstring temp = target + L".new";
        bool written = !target.empty() && temp.size() < MAX_PATH && WriteTreeToFile(&tree, temp.c_str(), 2) &&
                       ::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (written)
            break;
        ::DeleteFileW(temp.c_str());
        if (!ask || ask(path) != IDOK) {
            SetKept(places, true);
            return FALSE;
        }
    }
    // The subtree leaves the registry only for the file that the next start reads; a copy
    // written elsewhere leaves it where the next start finds it.
    const std::wstring nextStart = SettingsFileForNextStart(places);
    if (!SamePath(path, nextStart)) {
        SetKept(places, true);
        if (note)
            note(path, nextStart);
        return FALSE;
    }
    if (!key.DelSubKey(places.subKey.c_str()))
        return FALSE;
    SetKept(places, false);
    return TRUE;
}
