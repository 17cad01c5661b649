// CAdminViewFolders: an item by its path for the main frame's commands (stealth mode).
#include "views/folders/AdminViewFolders.h"

#include "platform/util/FileUtil.h"
#include "views/folders/FolderTree.h"

#include <cwchar>
#include <string>

FolderItemData* CAdminViewFolders::PlaceItemByPath(const wchar_t* path, HTREEITEM* item)
{
    if (item != nullptr)
        *item = nullptr;
    if (path == nullptr || path[0] == L'\0')
        return nullptr;
    if (FileExists(path)) {
        // AddFiles takes a list: the file path ended by an empty string.
        std::wstring list(path);
        list.append(2, L'\0');
        AddFiles(list.c_str());
    }
    const HTREEITEM found = FindTreeItemByPath(GetTreeCtrl(), path, TRUE);
    if (found == nullptr)
        return nullptr;
    SelectItem(found, FALSE);
    if (item != nullptr)
        *item = found;
    return GetItemData(found);
}
