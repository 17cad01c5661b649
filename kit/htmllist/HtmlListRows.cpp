#include "kit/htmllist/HtmlListRows.h"

HtmlListRows::HtmlListRows() : items_(10), indexMap_(10) {}

HtmlListRows::~HtmlListRows()
{
    for (HTMLLIST_ITEM* row : RemoveAll())
        delete row;
}

HTMLLIST_ITEM* HtmlListRows::Find(int index) const
{
    HTMLLIST_ITEM* row = nullptr;
    return indexMap_.Lookup(index, row) ? row : nullptr;
}

BOOL HtmlListRows::Insert(HTMLLIST_ITEM* row, int position)
{
    if (position >= 0 && position < GetCount()) {
        items_.InsertBefore(items_.FindIndex(position), row);
        row->index = position;
        Reindex();
        return TRUE;
    }
    items_.AddTail(row);
    row->index = GetCount() - 1;
    indexMap_.SetAt(row->index, row);
    return FALSE;
}

HTMLLIST_ITEM* HtmlListRows::Remove(int index)
{
    HTMLLIST_ITEM* row = Find(index);
    if (!row)
        return nullptr;
    items_.RemoveAt(items_.Find(row));
    // Renumbered at once, so whoever hears of the removal finds the map consistent.
    Reindex();
    return row;
}

std::vector<HTMLLIST_ITEM*> HtmlListRows::RemoveAll()
{
    std::vector<HTMLLIST_ITEM*> rows;
    rows.reserve(static_cast<size_t>(GetCount()));
    for (POSITION pos = GetHeadPosition(); pos;)
        rows.push_back(GetNext(pos));
    items_.RemoveAll();
    indexMap_.RemoveAll();
    return rows;
}

void HtmlListRows::Reindex()
{
    indexMap_.RemoveAll();
    int index = 0;
    for (POSITION pos = GetHeadPosition(); pos; ++index) {
        HTMLLIST_ITEM* row = GetNext(pos);
        row->index = index;
        indexMap_.SetAt(index, row);
    }
}

int HtmlListRows::VisibleHeightBefore(int index) const
{
    int height = 0;
    int position = 0;
    for (POSITION pos = GetHeadPosition(); pos && position < index; ++position) {
        const HTMLLIST_ITEM* row = GetNext(pos);
        if (row->visible)
            height += row->height;
    }
    return height;
}

int HtmlListRows::IndexAtHeight(int y) const
{
    int top = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const HTMLLIST_ITEM* row = GetNext(pos);
        if (!row->visible)
            continue;
        if (y >= top && y < top + row->height)
            return row->index;
        top += row->height;
    }
    return -1;
}

HTMLLIST_ITEM* HtmlListRows::HitTest(POINT point, int* index) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        HTMLLIST_ITEM* row = GetNext(pos);
        if (row->visible && ::PtInRect(&row->rect, point)) {
            if (index)
                *index = row->index;
            return row;
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}
