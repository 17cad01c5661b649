// The folder tree read out of the view's tree control in one walk, for the passes that visit
// every item: the level computation, the save and the image's exports. Under Wine the tree
// control looks every item handle up among all its items, so a pass that asks the control at
// each item costs as the square of the tree; the snapshot asks three times per item, once.
//
// A snapshot holds while the tree does not change: it is made for one pass (or one compile)
// and dropped after it. It is read from the mirror the view keeps beside the control
// (FolderTreeMirror.h) while that is in step, else from the control.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "views/folders/EffectiveLevels.h"

class CTreeCtrl;
class FolderItemData;
class FolderTreeMirror;

class FolderTreeSnapshot : public FolderTreeWalk
{
public:
    // The branch of top (null: the whole tree, from the root); with labels, each item's label
    // too, for GetName.
    explicit FolderTreeSnapshot(CTreeCtrl& tree, HTREEITEM top = nullptr, bool withLabels = false);
    // The same reading from the mirror kept beside the control, without a message.
    explicit FolderTreeSnapshot(const FolderTreeMirror& mirror, HTREEITEM top = nullptr, bool withLabels = false);

    HTREEITEM Root() const override { return root_; }
    HTREEITEM Parent(HTREEITEM item) const override;
    HTREEITEM FirstChild(HTREEITEM item) const override;
    HTREEITEM NextSibling(HTREEITEM item) const override;
    FolderItemData* Record(HTREEITEM item) const override;
    std::wstring GetPath(HTREEITEM item) const override;
    // The item path in a buffer of kTreePathSize, as GetTreeItemPath gives it.
    void GetPath(HTREEITEM item, wchar_t* out) const;
    void GetKey(HTREEITEM item, wchar_t* out, UINT size) const override;

    // The items in the order of a walk from the top, a parent before its children; what a pass
    // needs per item is kept beside them by index.
    struct Node
    {
        HTREEITEM item = nullptr;
        FolderItemData* record = nullptr;
        int parent = -1;  // -1 for the top
        int firstChild = -1;
        int nextSibling = -1;
        UINT state = 0;  // the bold and state-image bits when read
    };
    const std::vector<Node>& Nodes() const { return nodes_; }
    // The item's bold and state-image bits as they were read, or as SetState last set them.
    UINT State(HTREEITEM item) const;
    // Sets the item's bits in the control and here, when they differ; false when they did not.
    bool SetState(CTreeCtrl& tree, HTREEITEM item, UINT state);
    // The name GetTreeItemName gives the item at index (the snapshot has the labels).
    void GetName(int index, wchar_t* out) const;

private:
    template <class Source> void Read(const Source& tree, HTREEITEM top, bool withLabels);
    int IndexOf(HTREEITEM item) const;
    // The records from below the root down to the item at index.
    std::vector<const FolderItemData*> Chain(int index) const;

    HTREEITEM root_ = nullptr;
    HTREEITEM topParent_ = nullptr;
    // The records from below the root down to the top's parent, for the paths of a branch.
    std::vector<const FolderItemData*> above_;
    std::vector<Node> nodes_;
    // Each label, kept in the mirror or in ownedLabels_ for a reading of the control.
    std::vector<const wchar_t*> labels_;
    std::deque<std::wstring> ownedLabels_;
    mutable std::unordered_map<HTREEITEM, int> index_;
    mutable bool indexed_ = false;
};
