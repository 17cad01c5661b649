// The decisions of the folder tree's commands that need no window: the item menu's plan, the
// outcome of an in-place rename, the path typed into the add dialog in Group Policy mode, the
// folders that are never renamed on the disk and Explorer's parameters. The view
// (FolderTreeCommands.cpp, FolderItemMenu.cpp, FolderTreeRename.cpp) acts on them.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct SystemFolders;

// What the item menu needs to know of the selected item and the console.
struct ItemMenuFacts
{
    BOOL isRoot = FALSE;
    BOOL isFile = FALSE;
    BOOL isDrive = FALSE;          // a drive node (any drive type but network)
    BOOL isNetwork = FALSE;        // a network node (drive type 4)
    BOOL treePaneShown = FALSE;    // the current view is the folder tree
    BOOL canRename = FALSE;
    BOOL canPasswords = FALSE;
    BOOL canRestrict = FALSE;
    BOOL hasOwnSettings = FALSE;   // the record is not unrestricted
    BOOL hasPasswordList = FALSE;
    BOOL temporaryPasswords = FALSE;  // the protection option for temporary passwords is on
    BOOL gpoMode = FALSE;
};

// One entry of the item menu: a command with its text (a UI string) and MF_ flags, a separator,
// or the two level popups.
struct ItemMenuEntry
{
    enum Kind { Command, Separator, LevelPopups };
    Kind kind = Command;
    UINT command = 0;
    UINT textId = 0;
    UINT flags = 0;
};

// The item menu in order; a separator only where the menu already holds an item.
std::vector<ItemMenuEntry> PlanItemMenu(const ItemMenuFacts& facts);

// What the end of an in-place rename does with the edited text.
enum class InPlaceRename
{
    Cancelled,    // no text: the label stays
    InvalidName,  // not a valid file name: refused with the characters names may not hold
    Unchanged,    // the same name exactly: nothing changes
    Rename,       // the object gets the new name on the disk (a change of case counts)
};
InPlaceRename DecideInPlaceRename(const wchar_t* currentName, const wchar_t* text);

// A folder that Windows or the product needs (or a system object), or one that holds such a
// folder: renaming it on the disk would break the system or the protection, so it is refused.
BOOL IsRenameOnDiskRefused(const SystemFolders& folders, const wchar_t* path, BOOL isSystemObject);

// The path typed into the add dialog in Group Policy mode, made absolute and normal: a relative
// path is taken below the selected item's path (not below a file), separators become single
// backslashes, "." parts go, and the trailing backslash is stripped. A ".." part, a path below a
// file, an empty path and a part that no name may be are refused (FALSE). out holds 260
// characters.
BOOL MakeGpoTreePath(const wchar_t* typed, const wchar_t* selectedPath, BOOL selectedIsFile, wchar_t* out);

// The parameters that have Explorer open the folder of a file with the file selected; the path
// is quoted, so a comma or blanks in it are not taken for further parameters.
std::wstring ExplorerSelectParameters(const wchar_t* path);
