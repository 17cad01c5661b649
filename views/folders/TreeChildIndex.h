// The children of one item of the folder tree by name, made with one walk over them, so each
// lookup finds its item without a scan of its siblings. The first of equal names wins, as a
// scan would find it.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <unordered_map>

class CAdminViewFolders;

class TreeChildIndex
{
public:
    // generation counts the changes that may add items anywhere in the tree (a relocation): when
    // it moved on since the walk, the walk is made again.
    TreeChildIndex(CAdminViewFolders& view, HTREEITEM parent, const unsigned& generation)
        : view_(view), parent_(parent), generation_(generation)
    {
    }

    HTREEITEM Find(const wchar_t* name);
    // An item inserted below the parent since.
    void Add(const wchar_t* name, HTREEITEM item);

private:
    void Build();

    CAdminViewFolders& view_;
    HTREEITEM parent_;
    const unsigned& generation_;
    std::unordered_map<std::wstring, HTREEITEM> children_;
    bool built_ = false;
    unsigned builtAt_ = 0;
};
