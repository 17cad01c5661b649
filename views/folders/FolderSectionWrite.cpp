// CAdminViewFolders: writing the tree into the "Folders" section of the protection file.
#include "views/folders/AdminViewFolders.h"

#include <memory>
#include <vector>
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/classlib/Exceptions.h"
#include "platform/core/KeyPassword.h"
#include "platform/util/Hex.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/FolderTreeSnapshot.h"
#include "views/folders/PasswordTexts.h"

namespace {


void WritePasswords(XmlTree* list, const FolderItemData& record)
{
    if (record.legacyLock != 0)
        QXTree::AddLegacyPasswordItem(list, record.legacyLock);
    FolderPasswordList& passwords = *record.passwords;
    for (UINT index = 0; index < passwords.GetCount(); ++index)
    {
        const FolderPasswordEntry& entry = passwords.GetEntry(index);
        wchar_t hashText[FolderPasswordEntry::kHashDigits + 1] = {};
        if (!check_bytes_zero(entry.GetHash(), FolderPasswordEntry::kHashSize))
            BinToHex(hashText, FolderPasswordEntry::kHashDigits + 1, entry.GetHash(),
                     static_cast<int>(FolderPasswordEntry::kHashSize));
        XmlTreeItem* element = QXTree::AddPasswordItem(list, entry.GetFlags(), hashText);
        if (entry.GetText()[0] == L'\0')
            continue;
        BYTE block[kPasswordTextBlockSize];
        if (SealPasswordText(entry.GetText(), entry.GetHash(), CAdminViewFolders::PasswordTextKey(), block))
            QXTree::AddPasswordData(list, element, block, kPasswordTextBlockSize);
        ::SecureZeroMemory(block, sizeof block);
    }
}

// The tree read once, with what the save asks of every item: whether its branch holds anything
// to keep, worked out from the leaves up.
class SectionWriter
{
public:
    SectionWriter(std::unique_ptr<FolderTreeSnapshot> snapshot, HTREEITEM root)
        : owned_(std::move(snapshot)), snapshot_(*owned_), root_(root)
    {
        const std::vector<FolderTreeSnapshot::Node>& nodes = snapshot_.Nodes();
        keep_.assign(nodes.size(), InGroupPolicyMode() ? 1 : 0);
        for (size_t i = nodes.size(); i-- > 0;)
        {
            if (nodes[i].record != nullptr && HoldsSettingsToKeep(*nodes[i].record))
                keep_[i] = 1;
            if (keep_[i] && nodes[i].parent >= 0)
                keep_[static_cast<size_t>(nodes[i].parent)] = 1;
        }
    }

    // The top's branch; for the root, each of its children in tree order.
    void WriteTop(XmlElementSink& sink)
    {
        const std::vector<FolderTreeSnapshot::Node>& nodes = snapshot_.Nodes();
        if (nodes.empty())
            return;
        if (nodes[0].item != root_)
        {
            Write(sink, 0);
            return;
        }
        for (int child = nodes[0].firstChild; child >= 0; child = nodes[child].nextSibling)
            Write(sink, child);
    }

private:
    void Write(XmlElementSink& sink, int index)
    {
        const FolderTreeSnapshot::Node& node = snapshot_.Nodes()[static_cast<size_t>(index)];
        const FolderItemData* record = node.record;
        if (record == nullptr || !keep_[static_cast<size_t>(index)])
            return;

        wchar_t name[kTreePathSize];
        snapshot_.GetName(index, name);
        // One buffer for every item; a text longer than it has room for grows it once.
        const size_t length = record->ToText(attr_.data(), attr_.size());
        if (length > attr_.size())
        {
            attr_.resize(length);
            record->ToText(attr_.data(), attr_.size());
        }
        QXTree::PutFolderItem(sink, name, record->GetAltName(), record->flags, attr_.data());

        if (node.firstChild < 0 && !record->HasPasswords())
            return;
        sink.BeginList();
        if (record->HasPasswords())
        {
            // Few and small: made as a tree by the password elements' own writers, then passed on.
            QXTree passwords;
            WritePasswords(&passwords, *record);
            sink.PutList(&passwords);
        }
        for (int child = node.firstChild; child >= 0; child = snapshot_.Nodes()[child].nextSibling)
            Write(sink, child);
        sink.EndList();
    }

    std::unique_ptr<FolderTreeSnapshot> owned_;
    FolderTreeSnapshot& snapshot_;
    HTREEITEM root_;
    std::vector<char> keep_;
    std::vector<wchar_t> attr_ = std::vector<wchar_t>(256);
};

}  // namespace

void CAdminViewFolders::SaveToTree(XmlTree* tree)
{
    XmlTree* root = GetConfigRoot(tree);
    CMainFrame::CheckFormat(root != nullptr);
    WriteFolderSection(QXTree::AddSection(root, kSectionFolders), GetRootItem());
}

void CAdminViewFolders::SaveToTreeForFile(XmlTree* tree)
{
    XmlTree* root = GetConfigRoot(tree);
    CMainFrame::CheckFormat(root != nullptr);
    // The items go into the file as the tree is read, never held as elements: a save of a large
    // tree would otherwise build and free as many elements again as the tree has items.
    QXTree::AddStreamedSection(root, kSectionFolders, [this](XmlElementSink& sink) {
        try
        {
            WriteFolderSection(sink, GetRootItem());
            return true;
        }
        catch (CException* e)
        {
            e->Delete();
        }
        catch (...)
        {
        }
        return false;
    });
}

void CAdminViewFolders::WriteFolderSection(XmlTree* list, HTREEITEM item)
{
    XmlTreeSink sink(list);
    WriteFolderSection(sink, item);
}

void CAdminViewFolders::WriteFolderSection(XmlElementSink& sink, HTREEITEM item)
{
    if (item == nullptr)
        return;
    SectionWriter(ReadTree(item, true), GetRootItem()).WriteTop(sink);
}
