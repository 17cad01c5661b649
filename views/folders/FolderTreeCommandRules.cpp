#include "views/folders/FolderTreeCommandRules.h"

#include <cwchar>
#include "platform/core/PathServices.h"
#include "platform/util/PathUtil.h"
#include "res/resource.h"
#include "views/folders/FolderTreeIds.h"
#include "views/folders/SensitiveFolders.h"

namespace {

constexpr UINT kOpenFileLocationText = 42201;
constexpr UINT kOpenWithExplorerText = 42202;
constexpr UINT kRenameText = 42203;
constexpr UINT kRefreshText = 42204;
constexpr UINT kWizardText = 42205;
constexpr UINT kChangeRestrictionsText = 42206;
constexpr UINT kSetPasswordsText = 42207;
constexpr UINT kRemovePasswordsText = 42208;
constexpr UINT kRemoveRestrictionsText = 42209;
constexpr UINT kAddFileText = 42210;
constexpr UINT kRemoveFileText = 42211;
constexpr UINT kAddPathGpoText = 42212;
constexpr UINT kRemoveSelectedGpoText = 42213;
constexpr UINT kGenerateTempPasswordText = 42245;
constexpr UINT kVerifyTempPasswordText = 42246;
constexpr UINT kAddNetworkText = 42072;
constexpr UINT kRemoveNetworkText = 42074;
constexpr UINT kGrayed = MF_GRAYED | MF_DISABLED;

class MenuPlan
{
public:
    void Add(UINT command, UINT textId, UINT flags = 0)
    {
        entries_.push_back({ItemMenuEntry::Command, command, textId, flags});
    }
    void Separator()
    {
        if (!entries_.empty() && entries_.back().kind != ItemMenuEntry::Separator)
            entries_.push_back({ItemMenuEntry::Separator, 0, 0, 0});
    }
    void LevelPopups()
    {
        Separator();
        entries_.push_back({ItemMenuEntry::LevelPopups, 0, 0, 0});
    }
    std::vector<ItemMenuEntry> Take() { return std::move(entries_); }

private:
    std::vector<ItemMenuEntry> entries_;
};

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

std::vector<ItemMenuEntry> PlanItemMenu(const ItemMenuFacts& facts)
{
    MenuPlan plan;
    if (!facts.isRoot)
    {
        plan.Add(ID_TREE_SHOW_IN_EXPLORER, facts.isFile ? kOpenFileLocationText : kOpenWithExplorerText);
        if (facts.treePaneShown && facts.canRename)
            plan.Add(ID_TREE_RENAME, kRenameText);
    }
    if (facts.treePaneShown)
        plan.Add(facts.isRoot ? ID_REFRESH_ALL : ID_TREE_REFRESH_BRANCH, kRefreshText);

    if (facts.canPasswords == facts.canRestrict)
    {
        plan.Separator();
        plan.Add(facts.isRoot ? ID_PROTECT_WIZARD_ROOT : ID_PROTECT_WIZARD_SELECTED, kWizardText);
        if (facts.canPasswords)
            plan.LevelPopups();
    }
    else if (facts.canPasswords)
    {
        plan.Separator();
        plan.Add(ID_PROTECT_FOLDER, kSetPasswordsText);
        if (facts.hasPasswordList)
        {
            plan.Add(ID_REMOVE_PASSWORDS, kRemovePasswordsText);
            if (facts.temporaryPasswords)
            {
                plan.Separator();
                plan.Add(ID_TOOLBAR_TEMP_PW_GENERATE, kGenerateTempPasswordText);
                plan.Add(ID_TOOLBAR_TEMP_PW_VERIFY, kVerifyTempPasswordText);
            }
        }
    }
    else
    {
        plan.Separator();
        if (!facts.hasOwnSettings)
        {
            plan.Add(ID_PROTECT_WIZARD_SELECTED, kWizardText);
        }
        else
        {
            plan.Add(ID_RESTRICT_SELECTED, kChangeRestrictionsText);
            plan.Add(ID_UNRESTRICT_SELECTED, kRemoveRestrictionsText);
        }
        plan.LevelPopups();
    }

    if (!facts.treePaneShown)
        return plan.Take();

    plan.Separator();
    if (facts.gpoMode)
    {
        plan.Add(ID_TREE_ADD_FILE, kAddPathGpoText);
        plan.Add(ID_TREE_REMOVE_ITEM, kRemoveSelectedGpoText, facts.isRoot ? kGrayed : 0);
    }
    else
    {
        plan.Add(ID_TREE_ADD_FILE, kAddFileText);
        plan.Add(ID_TREE_REMOVE_ITEM, kRemoveFileText, facts.isFile ? 0 : kGrayed);
    }
    if (facts.isRoot || facts.isDrive || facts.isNetwork)
    {
        plan.Separator();
        plan.Add(ID_ADD_NETWORK_LOCATION, kAddNetworkText);
        plan.Add(ID_REMOVE_NETWORK_LOCATION, kRemoveNetworkText, facts.isNetwork ? 0 : kGrayed);
    }
    return plan.Take();
}

InPlaceRename DecideInPlaceRename(const wchar_t* currentName, const wchar_t* text)
{
    if (text == nullptr)
        return InPlaceRename::Cancelled;
    if (!IsValidFileName(text))
        return InPlaceRename::InvalidName;
    // Exact comparison: a change of case is a rename the disk is to see.
    if (currentName != nullptr && std::wcscmp(currentName, text) == 0)
        return InPlaceRename::Unchanged;
    return InPlaceRename::Rename;
}

BOOL IsRenameOnDiskRefused(const SystemFolders& folders, const wchar_t* path, BOOL isSystemObject)
{
    if (path == nullptr || path[0] == L'\0')
        return TRUE;
    SensitiveItem item;
    item.path = path;
    item.isSystemObject = isSystemObject;
    if (!SensitiveRowsFor(folders, &item).empty())
        return TRUE;
    // A folder above one of them moves that folder with it.
    const std::wstring* known[] = {
        &folders.windows,       &folders.system,          &folders.program, &folders.working,
        &folders.commonAppData, &folders.appData,         &folders.programFiles, &folders.programFilesX86,
        &folders.commonDesktop, &folders.profile,         &folders.profiles, &folders.documents,
        &folders.desktop,
    };
    for (const std::wstring* folder : known)
    {
        if (folder->empty())
            continue;
        if (SamePath(*folder, path) || IsSubFolderOf(folder->c_str(), path, 1))
            return TRUE;
    }
    return FALSE;
}

BOOL MakeGpoTreePath(const wchar_t* typed, const wchar_t* selectedPath, BOOL selectedIsFile, wchar_t* out)
{
    out[0] = L'\0';
    if (typed == nullptr || typed[0] == L'\0')
        return FALSE;
    std::wstring full;
    if (IsFullPathName(typed) || IsDrivePath(typed))
    {
        full = typed;
    }
    else
    {
        // Relative to the selected item, which must be a folder of the tree; a path that starts
        // with one separator names no folder of the tree.
        if (selectedPath == nullptr || selectedPath[0] == L'\0' || selectedIsFile || IsSep(typed[0]))
            return FALSE;
        full = std::wstring(selectedPath) + L"\\" + typed;
    }

    // The prefix: "X:" or "\\server".
    std::wstring result;
    size_t at = 0;
    if (IsNetworkPath(full.c_str()))
    {
        at = 2;
        const size_t end = full.find_first_of(L"\\/", at);
        const std::wstring server = full.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
        if (!IsValidFolderName(server.c_str()))
            return FALSE;
        result = L"\\\\" + server;
        at = end == std::wstring::npos ? full.size() : end;
    }
    else
    {
        result = full.substr(0, 2);
        at = 2;
    }
    while (at < full.size())
    {
        while (at < full.size() && IsSep(full[at]))
            ++at;
        if (at >= full.size())
            break;
        const size_t end = full.find_first_of(L"\\/", at);
        const std::wstring part = full.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
        at = end == std::wstring::npos ? full.size() : end;
        if (part == L".")
            continue;
        if (part == L".." || !IsValidFolderName(part.c_str()))
            return FALSE;
        result += L"\\" + part;
    }
    if (result.size() >= MAX_PATH)
        return FALSE;
    std::wcscpy(out, result.c_str());
    return TRUE;
}

std::wstring ExplorerSelectParameters(const wchar_t* path)
{
    return std::wstring(L"/select,\"") + path + L"\"";
}
