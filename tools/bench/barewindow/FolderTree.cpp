#include "tools/bench/barewindow/FolderTree.h"

#include "tools/bench/barewindow/DiskListing.h"
#include "tools/bench/barewindow/ImageStrips.h"

namespace qxbench {

namespace {

// The images of the console's tree: the root's, a drive's, a folder's.
constexpr int kTreeComputerImage = 9;
constexpr int kTreeDriveImage = 6;
constexpr int kTreeFolderImage = 0;
constexpr int kTreeImageSize = 16;
constexpr int kTreeImageCount = 16;
constexpr int kTreeStateImageCount = 8;
constexpr UINT kTreeImageFlags = ILC_COLOR32 | ILC_MASK;

} // namespace

FolderTree::~FolderTree() {
    // The lists are the tree's owner's: taken off before they go.
    if (tree_ && ::IsWindow(tree_)) {
        ::SendMessageW(tree_, TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
        ::SendMessageW(tree_, TVM_SETIMAGELIST, TVSIL_STATE, 0);
    }
    if (images_)
        ::ImageList_Destroy(images_);
    if (stateImages_)
        ::ImageList_Destroy(stateImages_);
}

HWND FolderTree::Create(HWND frame, UINT id) {
    constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                 TVS_EDITLABELS | TVS_SHOWSELALWAYS;
    tree_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, nullptr, kTreeStyle, 0, 0, 0, 0, frame,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    if (tree_)
        ::DragAcceptFiles(tree_, TRUE);
    return tree_;
}

HTREEITEM FolderTree::Insert(HTREEITEM parent, const wchar_t* label, std::wstring path, int image, int children) {
    folders_.push_back(std::make_unique<Folder>(Folder{std::move(path), image}));
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    TVITEMW& item = insert.item;
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
    item.stateMask = TVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(1);
    item.pszText = const_cast<wchar_t*>(label);
    item.iImage = I_IMAGECALLBACK;
    item.iSelectedImage = I_IMAGECALLBACK;
    item.cChildren = children;
    item.lParam = reinterpret_cast<LPARAM>(folders_.back().get());
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void FolderTree::InsertLevels(const DiskListing& listing, HTREEITEM item, const std::wstring& path) {
    const std::vector<std::wstring>* level = listing.Level(path);
    if (!level)
        return;
    for (const std::wstring& name : *level) {
        std::wstring child = path + L"\\" + name;
        HTREEITEM inserted = Insert(item, name.c_str(), child, kTreeFolderImage, I_CHILDRENCALLBACK);
        if (inserted)
            InsertLevels(listing, inserted, child);
    }
}

void FolderTree::Fill(const DiskListing& listing) {
    if (!tree_)
        return;
    HTREEITEM root = Insert(TVI_ROOT, L" Quorvex ", L"", kTreeComputerImage, 1);
    for (const DiskListing::Drive& drive : listing.drives)
        if (HTREEITEM item = Insert(root, drive.name.c_str(), drive.name, kTreeDriveImage, 1))
            InsertLevels(listing, item, drive.name);

    stateImages_ = MakeImageList(kTreeImageSize, kTreeStateImageCount, kTreeImageFlags, 50, 4);
    ::SendMessageW(tree_, TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(stateImages_));
    images_ = MakeImageList(kTreeImageSize, kTreeImageCount, kTreeImageFlags, 50, 4);
    ::SendMessageW(tree_, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images_));
    ::SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
}

bool FolderTree::OnNotify(const NMHDR* header) {
    if (header->hwndFrom != tree_ || header->code != TVN_GETDISPINFOW)
        return false;
    auto* info = reinterpret_cast<NMTVDISPINFOW*>(const_cast<NMHDR*>(header));
    const auto* folder = reinterpret_cast<const Folder*>(info->item.lParam);
    if (!folder)
        return true;
    if (info->item.mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE)) {
        info->item.iImage = folder->image;
        info->item.iSelectedImage = folder->image;
    }
    if (info->item.mask & TVIF_CHILDREN)
        info->item.cChildren = HasSubFolder(folder->path) ? 1 : 0;
    return true;
}

} // namespace qxbench
