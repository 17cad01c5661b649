#pragma once
#include <windows.h>
#include <commctrl.h>

// The item data of one row of the locked or restricted list, owned by the row: the row's tree
// item and its path. The closing row holds the folder tree's root and an empty path; every item
// row has a path of its own.
struct LockedListRow
{
    static constexpr size_t kPathSize = 260;

    HTREEITEM item = nullptr;
    wchar_t path[kPathSize] = {};

    BOOL IsItemRow() const { return path[0] != L'\0'; }
};
