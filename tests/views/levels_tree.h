// A folder tree without a window for the level and export tests: nodes with their records,
// children in the order they were added, paths and keys formed as the view forms them.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/records/FolderItemData.h"
#include "views/folders/EffectiveLevels.h"

namespace leveltest {

class FakeFolderTree : public FolderTreeWalk
{
public:
    FakeFolderTree() : root_(new Node)
    {
        root_->record = std::make_unique<FolderItemData>(L"", L"");
        root_->record->SetKind(AttrItemData::kKindRoot);
    }

    HTREEITEM Add(HTREEITEM parent, const wchar_t* name, const wchar_t* altName = L"")
    {
        Node* owner = parent != nullptr ? NodeOf(parent) : root_.get();
        auto node = std::make_unique<Node>();
        node->record = std::make_unique<FolderItemData>(name, altName);
        node->parent = owner;
        owner->children.push_back(std::move(node));
        return ItemOf(owner->children.back().get());
    }
    HTREEITEM AddFile(HTREEITEM parent, const wchar_t* name)
    {
        const HTREEITEM item = Add(parent, name);
        Rec(item).SetKind(AttrItemData::kKindFile);
        return item;
    }
    FolderItemData& Rec(HTREEITEM item) const { return *Record(item); }
    void Lock(HTREEITEM item, DWORD flags)
    {
        FolderItemData& record = Rec(item);
        record.passwords = std::make_unique<FolderPasswordList>();
        if (flags != 0)
            record.passwords->SetEntry(0, L"pw", flags);
    }

    HTREEITEM Root() const override { return ItemOf(root_.get()); }
    HTREEITEM Parent(HTREEITEM item) const override { return ItemOf(NodeOf(item)->parent); }
    HTREEITEM FirstChild(HTREEITEM item) const override
    {
        const Node* node = NodeOf(item);
        return node->children.empty() ? nullptr : ItemOf(node->children.front().get());
    }
    HTREEITEM NextSibling(HTREEITEM item) const override
    {
        const Node* node = NodeOf(item);
        if (node->parent == nullptr)
            return nullptr;
        const auto& siblings = node->parent->children;
        for (size_t i = 0; i + 1 < siblings.size(); ++i)
            if (siblings[i].get() == node)
                return ItemOf(siblings[i + 1].get());
        return nullptr;
    }
    FolderItemData* Record(HTREEITEM item) const override { return NodeOf(item)->record.get(); }
    std::wstring GetPath(HTREEITEM item) const override
    {
        std::wstring path;
        for (const Node* node : Chain(item))
            path += (path.empty() ? L"" : L"\\") + std::wstring(node->record->GetName());
        return path;
    }
    void GetKey(HTREEITEM item, wchar_t* out, UINT size) const override
    {
        std::wstring key;
        for (const Node* node : Chain(item))
        {
            if (!key.empty())
                key += L"|";
            key += node->record->GetName();
            if (node->record->GetAltName()[0] != L'\0')
                key += std::wstring(L">") + node->record->GetAltName();
        }
        ::lstrcpynW(out, key.c_str(), static_cast<int>(size));
    }

private:
    struct Node
    {
        std::unique_ptr<FolderItemData> record;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
    };
    static Node* NodeOf(HTREEITEM item) { return reinterpret_cast<Node*>(item); }
    static HTREEITEM ItemOf(const Node* node) { return reinterpret_cast<HTREEITEM>(const_cast<Node*>(node)); }
    // The nodes below the root from the top down to the item.
    std::vector<const Node*> Chain(HTREEITEM item) const
    {
        std::vector<const Node*> chain;
        for (const Node* node = NodeOf(item); node != nullptr && node->parent != nullptr; node = node->parent)
            chain.insert(chain.begin(), node);
        return chain;
    }

    std::unique_ptr<Node> root_;
};

}  // namespace leveltest
