// The console's folder tree as a plain tree control: a root, the drives and the levels of
// folders the disk listing holds. Item images and expand buttons come by callback, the expand
// buttons asked of the disk only when the control needs them, as the console's are.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace qxbench {

struct DiskListing;

class FolderTree {
public:
    FolderTree() = default;
    ~FolderTree();
    FolderTree(const FolderTree&) = delete;
    FolderTree& operator=(const FolderTree&) = delete;

    HWND Create(HWND frame, UINT id);
    HWND Window() const { return tree_; }
    // Fills the tree, then gives it its image lists and selects the root, as the console does
    // once its document is read.
    void Fill(const DiskListing& listing);
    // The control's questions to its parent; true when answered.
    bool OnNotify(const NMHDR* header);

private:
    struct Folder {
        std::wstring path;  // "C:", "C:\\users"; empty for the root
        int image;
    };

    HTREEITEM Insert(HTREEITEM parent, const wchar_t* label, std::wstring path, int image, int children);
    void InsertLevels(const DiskListing& listing, HTREEITEM item, const std::wstring& path);

    HWND tree_ = nullptr;
    std::vector<std::unique_ptr<Folder>> folders_;
    HIMAGELIST images_ = nullptr;
    HIMAGELIST stateImages_ = nullptr;
};

} // namespace qxbench
