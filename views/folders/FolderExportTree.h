// The part of a folder-tree branch that the image's per-user sections can name, laid out once
// for all the users of a compile: every item with settings of its own, a folder password list
// or a legacy lock, and the folders above them, the top of the branch first and every parent
// before its children, in tree order. An item outside it is named in no section for any user:
// with no settings on it or below it, it only inherits what its folder's entry or header says.
// So each user's sections cost what the configuration sets, not the size of the tree.
//
// What the sections need of an item that is the same for every user is worked out on first use
// and kept: its upper-cased names and full path, whether that path is a network path, its
// resolved form and its type word. The layout holds while the tree does not change: it is made
// for one compile (or one export) and dropped after it.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "views/folders/EffectiveLevels.h"

class FolderItemData;
class MyDriverCore;

// How a network path is resolved to its server's address; FALSE when it cannot be.
using UncPathResolver = BOOL (*)(const wchar_t* path, wchar_t* out, int size);

class FolderExportTree
{
public:
    // The branch of top (null: the whole tree, from the root).
    FolderExportTree(const FolderTreeWalk& walk, HTREEITEM top = nullptr);

    struct Node
    {
        HTREEITEM item = nullptr;
        FolderItemData* record = nullptr;  // null when the tree gave none
        int parent = -1;                   // -1 for the top
        int firstChild = -1;
        int nextSibling = -1;
    };
    const std::vector<Node>& Nodes() const { return nodes_; }
    bool Empty() const { return nodes_.empty(); }
    // The nodes, children (in tree order) before their parent; the root is not among them.
    const std::vector<int>& PostOrder() const { return postOrder_; }

    // Stores the effective levels of every node for the user (ComputeBranchLevels over the part
    // of the tree laid out here); the top must be the root.
    void StoreEffectiveLevels(WORD user) const;

    struct UpperNames
    {
        std::wstring longName;
        std::wstring altName;  // empty too when it is the long name once upper-cased
    };
    const UpperNames& Names(int index, const MyDriverCore& driver);
    // The full path, whole, as the tree holds it and upper-cased; whether it is a network path;
    // its resolved form, upper-cased, or null when it has none (asked once, so that every pass of
    // a build gets one answer).
    const std::wstring& Path(int index);
    const std::wstring& UpperPath(int index, const MyDriverCore& driver);
    bool IsNetwork(int index, const MyDriverCore& driver);
    const wchar_t* ResolvedPath(int index, const MyDriverCore& driver, UncPathResolver resolve);
    // The folder-tree key of the node, cut to size - 1 characters.
    void GetKey(int index, wchar_t* out, UINT size) const;
    // The restricted-item list's type word of the node, from the disk on first use.
    wchar_t TypeWord(int index, const MyDriverCore& driver);

private:
    struct Texts
    {
        bool namesDone = false;
        bool shownPathDone = false;
        bool pathDone = false;
        bool network = false;
        enum class Resolved : BYTE { Unknown, None, Found } resolved = Resolved::Unknown;
        wchar_t typeWord = 0;
        UpperNames names;
        std::wstring shownPath;
        std::wstring path;
        std::wstring resolvedPath;
    };

    const FolderTreeWalk& walk_;
    std::vector<Node> nodes_;
    std::vector<int> postOrder_;
    std::vector<Texts> texts_;
};
