#include "views/folders/FolderExportTree.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "app/records/FolderItemData.h"
#include "platform/util/Driver.h"
#include "platform/util/PathUtil.h"
#include "views/folders/FolderExports.h"

namespace {

// Room for a network path with its server's address: the answer is checked against what the
// image holds, never cut to it.
constexpr size_t kResolvedPathSize = 32768;

bool NamedBySections(const FolderItemData* record)
{
    return record != nullptr && (!record->IsUnrestricted() || record->HasPasswords() || record->legacyLock != 0);
}

std::wstring Uppercased(const MyDriverCore& driver, std::wstring text)
{
    driver.Uppercase(text.data());
    text.resize(std::wcslen(text.c_str()));
    return text;
}

wchar_t TypeWordOf(const wchar_t* path, bool isFile)
{
    const DWORD attributes = ::GetFileAttributesW(path);
    const bool indexed = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_NOT_CONTENT_INDEXED) == 0;
    if (isFile)
        return indexed ? kRestrictedFileIndexed : kRestrictedFileOther;
    return indexed ? kRestrictedFolderIndexed : kRestrictedFolderOther;
}

}  // namespace

FolderExportTree::FolderExportTree(const FolderTreeWalk& walk, HTREEITEM top) : walk_(walk)
{
    if (top == nullptr)
        top = walk.Root();
    if (top == nullptr)
        return;

    // The whole branch in pre-order (a node before its descendants, children in tree order),
    // each with its parent's index.
    std::vector<Node> all;
    std::vector<std::pair<HTREEITEM, int>> pending{{top, -1}};
    std::vector<HTREEITEM> children;
    while (!pending.empty())
    {
        const auto [item, parent] = pending.back();
        pending.pop_back();
        const int index = static_cast<int>(all.size());
        all.push_back(Node{item, walk.Record(item), parent});
        children.clear();
        for (HTREEITEM child = walk.FirstChild(item); child != nullptr; child = walk.NextSibling(child))
            children.push_back(child);
        // Last child first onto the stack, so that the first comes off next.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(*child, index);
    }

    // What the sections can name, and every folder above it; descendants come after their
    // folder, so one pass from the end marks the folders.
    std::vector<bool> kept(all.size(), false);
    kept[0] = true;
    for (size_t i = all.size(); i-- > 1;)
        if (kept[i] || NamedBySections(all[i].record))
        {
            kept[i] = true;
            kept[static_cast<size_t>(all[i].parent)] = true;
        }

    // The kept nodes in the same order, linked among themselves.
    std::vector<int> keptIndex(all.size(), -1);
    std::vector<int> lastChild;
    for (size_t i = 0; i < all.size(); ++i)
    {
        if (!kept[i])
            continue;
        Node node{all[i].item, all[i].record};
        node.parent = all[i].parent >= 0 ? keptIndex[static_cast<size_t>(all[i].parent)] : -1;
        const int index = static_cast<int>(nodes_.size());
        keptIndex[i] = index;
        if (node.parent >= 0)
        {
            int& last = lastChild[static_cast<size_t>(node.parent)];
            if (last < 0)
                nodes_[static_cast<size_t>(node.parent)].firstChild = index;
            else
                nodes_[static_cast<size_t>(last)].nextSibling = index;
            last = index;
        }
        nodes_.push_back(node);
        lastChild.push_back(-1);
    }
    texts_.resize(nodes_.size());

    // Post order: each node after its children; the root, which walks leave out, is not in it.
    const bool topListed = walk.Parent(top) != nullptr;
    postOrder_.reserve(nodes_.size());
    std::vector<std::pair<int, bool>> visit{{0, false}};
    while (!visit.empty())
    {
        const auto [index, childrenDone] = visit.back();
        visit.pop_back();
        if (childrenDone)
        {
            if (index != 0 || topListed)
                postOrder_.push_back(index);
            continue;
        }
        visit.emplace_back(index, true);
        const size_t firstChild = visit.size();
        for (int child = nodes_[static_cast<size_t>(index)].firstChild; child >= 0;
             child = nodes_[static_cast<size_t>(child)].nextSibling)
            visit.emplace_back(child, false);
        std::reverse(visit.begin() + static_cast<std::ptrdiff_t>(firstChild), visit.end());
    }
}

void FolderExportTree::StoreEffectiveLevels(WORD user) const
{
    std::vector<ItemLevels> levels(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i)
    {
        const Node& node = nodes_[i];
        const ItemLevels inherited =
            node.parent >= 0 ? LevelsPassedDown(levels[static_cast<size_t>(node.parent)]) : ItemLevels{};
        levels[i] = inherited;
        if (node.record != nullptr)
        {
            levels[i] = ResolveItemLevels(*node.record, user, inherited);
            node.record->SetEffectiveLevels(levels[i].access, levels[i].visibility);
        }
    }
}

const FolderExportTree::UpperNames& FolderExportTree::Names(int index, const MyDriverCore& driver)
{
    Texts& texts = texts_[static_cast<size_t>(index)];
    if (!texts.namesDone)
    {
        const FolderItemData* record = nodes_[static_cast<size_t>(index)].record;
        if (record != nullptr)
        {
            texts.names.longName = Uppercased(driver, record->GetName());
            texts.names.altName = Uppercased(driver, record->GetAltName());
            if (texts.names.altName == texts.names.longName)
                texts.names.altName.clear();
        }
        texts.namesDone = true;
    }
    return texts.names;
}

const std::wstring& FolderExportTree::Path(int index)
{
    Texts& texts = texts_[static_cast<size_t>(index)];
    if (!texts.shownPathDone)
    {
        texts.shownPath = walk_.GetPath(nodes_[static_cast<size_t>(index)].item);
        texts.shownPathDone = true;
    }
    return texts.shownPath;
}

const std::wstring& FolderExportTree::UpperPath(int index, const MyDriverCore& driver)
{
    Texts& texts = texts_[static_cast<size_t>(index)];
    if (!texts.pathDone)
    {
        const std::wstring& path = Path(index);
        texts.network = IsNetworkPath(path.c_str()) != FALSE;
        texts.path = Uppercased(driver, path);
        texts.pathDone = true;
    }
    return texts.path;
}

bool FolderExportTree::IsNetwork(int index, const MyDriverCore& driver)
{
    UpperPath(index, driver);
    return texts_[static_cast<size_t>(index)].network;
}

const wchar_t* FolderExportTree::ResolvedPath(int index, const MyDriverCore& driver, UncPathResolver resolve)
{
    Texts& texts = texts_[static_cast<size_t>(index)];
    if (texts.resolved == Texts::Resolved::Unknown)
    {
        texts.resolved = Texts::Resolved::None;
        if (IsNetwork(index, driver))
        {
            // The resolver is given the path as the tree holds it.
            std::vector<wchar_t> resolved(kResolvedPathSize, L'\0');
            if (resolve(Path(index).c_str(), resolved.data(), static_cast<int>(kResolvedPathSize)))
            {
                resolved.back() = L'\0';
                texts.resolvedPath = Uppercased(driver, resolved.data());
                texts.resolved = Texts::Resolved::Found;
            }
        }
    }
    return texts.resolved == Texts::Resolved::Found ? texts.resolvedPath.c_str() : nullptr;
}

void FolderExportTree::GetKey(int index, wchar_t* out, UINT size) const
{
    walk_.GetKey(nodes_[static_cast<size_t>(index)].item, out, size);
}

wchar_t FolderExportTree::TypeWord(int index, const MyDriverCore& driver)
{
    Texts& texts = texts_[static_cast<size_t>(index)];
    if (texts.typeWord == 0)
    {
        const FolderItemData* record = nodes_[static_cast<size_t>(index)].record;
        texts.typeWord = TypeWordOf(UpperPath(index, driver).c_str(), record != nullptr && record->IsFile());
    }
    return texts.typeWord;
}
