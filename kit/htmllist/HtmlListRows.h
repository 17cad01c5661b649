// The rows of the HTML item list, window-free: the rows in display order and a map from position
// to row, kept so that entry i is always the row at position i and access by index does not
// depend on the list's length.
#pragma once
#include <windows.h>

#include <vector>

#include "kit/htmllist/HtmlListItem.h"
#include "platform/classlib/Collections.h"

class HtmlListRows
{
public:
    HtmlListRows();
    ~HtmlListRows();   // frees the rows it still holds
    HtmlListRows(const HtmlListRows&) = delete;
    HtmlListRows& operator=(const HtmlListRows&) = delete;

    int GetCount() const { return static_cast<int>(items_.GetCount()); }
    // The row at a position; null when there is none.
    HTMLLIST_ITEM* Find(int index) const;

    // Links a row in before the row at position, or appends it when position is not one of
    // 0..count-1, and numbers it. TRUE when the rows after it had to be renumbered.
    BOOL Insert(HTMLLIST_ITEM* row, int position);
    // Unlinks the row at a position and renumbers the rest; null when there is none. The row
    // keeps its old index; the caller frees it.
    HTMLLIST_ITEM* Remove(int index);
    // Unlinks every row, in display order; the caller frees them.
    std::vector<HTMLLIST_ITEM*> RemoveAll();
    // Numbers every row by its position and rebuilds the map.
    void Reindex();

    // Walking in display order.
    POSITION GetHeadPosition() const { return items_.GetHeadPosition(); }
    HTMLLIST_ITEM* GetNext(POSITION& position) const { return static_cast<HTMLLIST_ITEM*>(items_.GetNext(position)); }

    // The sum of the heights of the visible rows before a position (of all of them for count).
    int VisibleHeightBefore(int index) const;
    int TotalVisibleHeight() const { return VisibleHeightBefore(GetCount()); }
    // The position of the visible row that covers a height measured from the top of the first
    // row, the rows stacked as they are painted; -1 when the rows end before it.
    int IndexAtHeight(int y) const;

    // The first visible row whose layout rectangle holds the point (right and bottom edges
    // excluded); index gets its position, or -1 when there is none.
    HTMLLIST_ITEM* HitTest(POINT point, int* index = nullptr) const;

private:
    CPtrList items_;
    CMap<int, int, HTMLLIST_ITEM*, HTMLLIST_ITEM*> indexMap_;
};
