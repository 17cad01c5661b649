// Opening and closing items of the folder tree that do not show (an item above them is
// collapsed), for the walks that set a whole branch at once: the compact walk and the keypad's
// expand-all.
//
// Wine's tree control, at each TVM_EXPAND, numbers again the items that follow in its list,
// shown or not, and holding the drawing does not stop it: a walk that expands or collapses each
// item of a large branch costs as the square of the branch. Under Wine the item's expanded state
// is therefore set alone (TVM_SETITEM), which costs no more than finding the item; the rows are
// numbered once, when the branch's top opens. Windows' control takes TVM_EXPAND, the way it
// documents for that state.
//
// Neither way reads a level from the disk: the item's children are in the tree already.
#pragma once
#include <windows.h>
#include <commctrl.h>

class CTreeCtrl;

class HiddenItemExpansion
{
public:
    enum class Way
    {
        ExpandMessage,  // TVM_EXPAND (Windows)
        StateOnly,      // TVIS_EXPANDED through TVM_SETITEM (Wine)
    };
    // The way for the system the console runs on.
    static Way SystemWay();

    explicit HiddenItemExpansion(CTreeCtrl& tree, Way way = SystemWay()) : tree_(tree), way_(way) {}

    // The item, which does not show, is left expanded or collapsed.
    void Set(HTREEITEM item, bool expanded) const;

private:
    CTreeCtrl& tree_;
    const Way way_;
};

// For a pass that sets the state of the items of an open branch that shows (the levels shown
// after a change): Wine's control, at each change to an item that shows, measures every row
// shown again for its scroll bars, so a pass over a large open branch costs as the square of its
// rows. Under Wine the branch is closed for the pass, its items set while they do not show, and
// opened again once after, with the same first row at the top. A branch that the selection lies
// below stays open: closing it would move the selection. Windows' control is left as it is.
class OpenBranchHold
{
public:
    OpenBranchHold(CTreeCtrl& tree, HTREEITEM top, HiddenItemExpansion::Way way = HiddenItemExpansion::SystemWay());
    ~OpenBranchHold();
    OpenBranchHold(const OpenBranchHold&) = delete;
    OpenBranchHold& operator=(const OpenBranchHold&) = delete;

    // The branch was closed for the pass: it is to be drawn again after it.
    bool Closed() const { return closed_; }

private:
    bool Shows(HTREEITEM item) const;
    bool IsBelow(HTREEITEM item, HTREEITEM top) const;

    CTreeCtrl& tree_;
    HTREEITEM top_;
    HTREEITEM firstShown_ = nullptr;
    bool closed_ = false;
};
