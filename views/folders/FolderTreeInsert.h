#pragma once
#include <windows.h>
#include <commctrl.h>

class CTreeCtrl;
class FolderItemData;

// The state of an item inserted with no levels shown yet: state image 1.
constexpr UINT kInsertedItemState = INDEXTOSTATEIMAGEMASK(1);

// Inserts an item owning record with the given state (state image and bold), the images by
// callback and the given label (the label by callback for null) and children flag
// (I_CHILDRENCALLBACK: the view answers from the disk when the control first needs it). When the
// control refuses the item, the record is deleted and the result is null.
HTREEITEM InsertRecordItem(CTreeCtrl& tree, HTREEITEM parent, HTREEITEM insertAfter, const wchar_t* label,
                           int children, FolderItemData* record, UINT state = kInsertedItemState);

// The label the view gives by callback for an item's record: its name, or the root's label.
const wchar_t* FolderItemLabel(const FolderItemData* record);

// Whether the console manages a Group Policy object: the tree then holds only configured items
// and the disk is not read for expansion.
BOOL InGroupPolicyMode();

// Puts the root's children (drives, then network nodes) into the order of CompareRootItems.
void SortRootChildren(CTreeCtrl& tree);

// A level that was read from the disk carries this mark, so it is read only once even where the
// control does not keep its own expanded-once state for an item that got no child.
void MarkLevelFilled(CTreeCtrl& tree, HTREEITEM item);
BOOL IsLevelFilled(CTreeCtrl& tree, HTREEITEM item);
// Clears the mark, so that the next expansion reads the level again.
void ForgetLevelFilled(CTreeCtrl& tree, HTREEITEM item);
