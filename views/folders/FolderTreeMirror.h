// The folder tree kept beside the view's tree control, in step with it.
//
// Under Wine the tree control looks every item handle up among all its items, so each message
// about an item costs in proportion to the tree, and a pass that reads every item costs as the
// square of it. The view passes each message that changes the control's items through
// AfterMessage, and each item the control deletes through ItemDeleted, so the passes that visit
// every item (levels, save, compile) read the structure here without asking the control.
//
// The mirror follows the control from an empty tree. Where it cannot follow a change (a message
// it does not know the effect of), it is out of step until the tree is empty again; the passes
// then read the control itself.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <unordered_map>

class FolderItemData;

class FolderTreeMirror
{
public:
    // The state bits the mirror follows: what the level display sets.
    static constexpr UINT kStateBits = TVIS_BOLD | TVIS_STATEIMAGEMASK;

    // One item; the links lead straight to the other items, so a walk looks nothing up.
    struct Node
    {
        HTREEITEM item = nullptr;
        Node* parent = nullptr;
        Node* first = nullptr;
        Node* last = nullptr;
        Node* prev = nullptr;
        Node* next = nullptr;
        FolderItemData* record = nullptr;
        UINT state = 0;
        bool labelByCallback = false;
        std::wstring label;

        // The label as the control shows it: its own text, or for a label by callback the text
        // the view gives for the record.
        const wchar_t* Label() const;
    };

    // A message the control is about to handle.
    void BeforeMessage(UINT message, LPARAM lParam);
    // What the control did with a message it has handled (result: what it returned).
    void AfterMessage(HWND tree, UINT message, WPARAM wParam, LPARAM lParam, LRESULT result);
    // The control deletes the item (its deletion notification).
    void ItemDeleted(HTREEITEM item);
    // The control keeps the text of an in-place edit as the item's label.
    void LabelEdited(HTREEITEM item, const wchar_t* text);

    bool InStep() const { return inStep_; }
    size_t Count() const { return nodes_.size(); }

    // The item's node; null for an item the mirror does not hold.
    const Node* NodeOf(HTREEITEM item) const;
    // The first item at the top of the tree; null for an empty tree.
    const Node* TopNode() const { return topFirst_; }

    HTREEITEM Root() const { return topFirst_ != nullptr ? topFirst_->item : nullptr; }
    HTREEITEM Parent(HTREEITEM item) const;
    HTREEITEM FirstChild(HTREEITEM item) const;
    HTREEITEM NextSibling(HTREEITEM item) const;
    FolderItemData* Record(HTREEITEM item) const;
    UINT State(HTREEITEM item) const;
    const wchar_t* Label(HTREEITEM item) const;

private:
    Node* Find(HTREEITEM item);
    void Inserted(HWND tree, const TVINSERTSTRUCTW& insert, HTREEITEM item);
    void Changed(const TVITEMW& item);
    void ChildrenSorted(HWND tree, HTREEITEM parent, bool recurse);
    // Links node into its parent's list after after (null: first).
    void Link(Node& node, Node* after);
    void Unlink(Node& node);
    void EraseBranch(HTREEITEM item);
    void Clear();
    void LoseStep();

    std::unordered_map<HTREEITEM, Node> nodes_;
    // While the control deletes every item, each one's deletion is left to the clearing after.
    bool clearingAll_ = false;
    // The list of items without a parent.
    Node* topFirst_ = nullptr;
    Node* topLast_ = nullptr;
    bool inStep_ = true;
};
