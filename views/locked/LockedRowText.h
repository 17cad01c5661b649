// The words and pictures of the rows of the locked and restricted lists, without a window: the
// view puts them into its list, the tests read them as they are.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

class AttrItemData;
class FolderItemData;
class FolderPasswordList;

// Images of the rows' image list, in the order the view loads them.
enum LockedListImage : int {
    kLockedImageBlank = 0,
    kLockedImageFolder = 1,
    kLockedImageFolderEmpty = 2,
    kLockedImageFolderHidden = 3,
    kLockedImageFile = 4,
    kLockedImageFileHidden = 5,
    kLockedOverlayFull = 6,
    kLockedOverlayReadOnly = 7,
    kLockedOverlayNoAccess = 8,
    kLockedOverlayPadlock = 9,
    kLockedImageLockedFolder = 10,
};

// The longest description and row text, without the terminating zero: longer ones are cut.
constexpr size_t kRowDescriptionMax = 259;
constexpr size_t kRowTextMax = 519;

// Who may use password `index` of the list and what it opens; a missing list or an index past
// its count reads as flags 0 (any local user, full access).
std::wstring DescribePassword(const FolderPasswordList* list, UINT index);

// How many passwords a locked row shows: the list's count, at least 1.
UINT ShownPasswordCount(const FolderItemData& record);
// The description of a row of the locked list: the passwords as links 1 to 6, link 8 to all of
// them past the third, link 9 to add one.
std::wstring LockedRowDescription(const FolderItemData& record);

// A user's display name, or false when the user has none.
using UserNameSource = std::function<bool(WORD user, std::wstring* name)>;
// The description of a row of the restricted list. With fewer than two user-list entries the
// given levels as link 1; with more, every user with levels of its own, then link 1 to change.
std::wstring RestrictedRowDescription(const AttrItemData& record, BYTE access, BYTE visibility, int userCount,
                                      const UserNameSource& names);
int RestrictedRowImage(BOOL isFile, BYTE visibility);
int RestrictedRowOverlay(BYTE access);

// The path as link 0 above the description.
std::wstring ItemRowText(const wchar_t* path, const std::wstring& description);
// The row that ends the list and starts the wizard for a new item.
std::wstring ClosingRowText(BOOL lockedList, BOOL hasRows);
