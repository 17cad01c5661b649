// The folder sections of the protection image, built from the folder tree for one user: the
// folder attribute block, the hidden-path list and the restricted-item list; and, for the whole
// configuration, the protected folders with their folder-tree keys.
//
// Every counted format is built by one function called twice: first with a null buffer, which
// only counts (16-bit words), then with a buffer of exactly that many words; both calls make the
// same decisions. Lengths are returned uncut: a length above kMaxExportWords cannot be written
// into the image's 16-bit fields, and the compiler must refuse it rather than write it.
//
// Names and paths are upper-cased the way the driver compares them (MyDriverCore::Uppercase);
// paths are the items' long names joined by backslashes, without a trailing backslash.
//
// The attribute block reads every child's stored effective levels, so the effective levels of
// the whole tree must have been computed for the same user first (EffectiveLevels.h), or at
// least those of the items laid out for the build (FolderExportTree::StoreEffectiveLevels).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/records/FolderPwItemWithPath.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderExportTree.h"

class CSList;
class MyDriverCore;
class UserListEntry;

inline constexpr size_t kMaxExportWords = 0xFFFF;

// Bits added to the visibility word of an attribute-block entry.
inline constexpr WORD kEntryAnyLocalUserPassword = 0x20;
inline constexpr WORD kEntryAnyNetworkUserPassword = 0x10;

// The folder attribute block of an item (null: the root, from the inherited levels 0 and 0).
// With a path list, the writing call appends the upper-cased path of every folder with a
// password for any network user, each a string of its own that DeletePathListStrings frees.
size_t BuildFolderAttrBlock(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                            ItemLevels inherited, WORD* out, CSList* networkPasswordPaths);
// The same for the top of a laid-out branch, which may serve every user of a compile.
size_t BuildFolderAttrBlock(FolderExportTree& tree, const MyDriverCore& driver, WORD user, ItemLevels inherited,
                            WORD* out, CSList* networkPasswordPaths);
// One entry of a block up to and including its visibility word; returns its length.
size_t WriteFolderAttrEntry(WORD altLength, const wchar_t* altName, WORD longLength, const wchar_t* longName,
                            BYTE access, BYTE visibility, WORD* out);
void DeletePathListStrings(CSList& paths);

// The two path lists write every path whole. A path longer than the driver takes
// (kMaxImagePathChars) cannot go into the image: the build adds the item's path, as the tree
// holds it, to pathsTooLong when given, and the compiler refuses the image.
//
// Items hidden or emptied for the user, and parents of a child hidden by its own settings;
// a network path is followed by its resolved form when it has one (null resolve: the core
// library's ResolveUncPath). Each path is resolved once for both calls of a build.
size_t BuildHiddenPathList(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                           wchar_t* out, UncPathResolver resolve = nullptr);
size_t BuildHiddenPathList(FolderExportTree& tree, const MyDriverCore& driver, WORD user, wchar_t* out,
                           UncPathResolver resolve = nullptr, std::vector<std::wstring>* pathsTooLong = nullptr);
// Items hidden, emptied or made inaccessible for the user, and folders with passwords; network
// paths are left out. Only the writing call looks at the disk, for the type word, once per item
// for all the lists built from one laid-out branch.
size_t BuildRestrictedItemList(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                               wchar_t* out);
size_t BuildRestrictedItemList(FolderExportTree& tree, const MyDriverCore& driver, WORD user, wchar_t* out,
                               std::vector<std::wstring>* pathsTooLong = nullptr);

// Type words of the restricted-item list.
inline constexpr wchar_t kRestrictedFileIndexed = L'F';
inline constexpr wchar_t kRestrictedFileOther = L'f';
inline constexpr wchar_t kRestrictedFolderIndexed = L'D';
inline constexpr wchar_t kRestrictedFolderOther = L'd';

// The protected folders below an item (null: the root), an item before its descendants: every
// folder with a password list (even an empty one) or a legacy lock value, with its entries'
// flags and hashes (not their texts, which the image never holds). A folder whose
// folder-tree key is longer than FOLDER_PW_ITEM_WITH_PATH::kPathSize - 1 characters is left
// out, since a shortened key would name another folder; returns how many were left out.
using FolderPasswordItems = std::vector<std::unique_ptr<FOLDER_PW_ITEM_WITH_PATH>>;
UINT CollectFolderPasswords(const FolderTreeWalk& walk, FolderPasswordItems& items, HTREEITEM item);
UINT CollectFolderPasswords(const FolderExportTree& tree, FolderPasswordItems& items);

// For every user id below userCount with an entry of its own on the item or a descendant (null:
// the whole tree), fills the table's empty slot of that id with findUser's record.
using UserLookup = std::function<UserListEntry*(WORD id)>;
void CollectRestrictedUsers(const FolderTreeWalk& walk, HTREEITEM item, UINT userCount, const UserLookup& findUser,
                            UserListEntry** table);
void CollectRestrictedUsers(const FolderExportTree& tree, UINT userCount, const UserLookup& findUser,
                            UserListEntry** table);
