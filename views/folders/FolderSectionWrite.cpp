// CAdminViewFolders: writing the tree into the "Folders" section of the protection file.
#include "views/folders/AdminViewFolders.h"

#include <vector>
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/core/KeyPassword.h"
#include "platform/util/Hex.h"
#include "views/folders/FolderTree.h"
#include "views/folders/PasswordTexts.h"

namespace {

constexpr int kHashDigits = 64;

void WritePasswords(XmlTree* list, const FolderItemData& record)
{
    if (record.legacyLock != 0)
        QXTree::AddLegacyPasswordItem(list, record.legacyLock);
    FolderPasswordList& passwords = *record.passwords;
    for (UINT index = 0; index < passwords.GetCount(); ++index)
    {
        const FolderPasswordEntry& entry = passwords.GetEntry(index);
        wchar_t hashText[kHashDigits + 1] = {};
        if (!check_bytes_zero(entry.GetHash(), FolderPasswordEntry::kHashSize))
            BinToHex(hashText, kHashDigits + 1, entry.GetHash(), static_cast<int>(FolderPasswordEntry::kHashSize));
        XmlTreeItem* element = QXTree::AddPasswordItem(list, entry.GetFlags(), hashText);
        if (entry.GetText()[0] == L'\0')
            continue;
        BYTE block[kPasswordTextBlockSize];
        if (SealPasswordText(entry.GetText(), entry.GetHash(), CAdminViewFolders::PasswordTextKey(), block))
            QXTree::AddPasswordData(list, element, block, kPasswordTextBlockSize);
        ::SecureZeroMemory(block, sizeof block);
    }
}

}  // namespace

void CAdminViewFolders::SaveToTree(XmlTree* tree)
{
    XmlTree* root = GetConfigRoot(tree);
    CMainFrame::CheckFormat(root != nullptr);
    WriteFolderSection(QXTree::AddSection(root, kSectionFolders), GetRootItem());
}

void CAdminViewFolders::WriteFolderSection(XmlTree* list, HTREEITEM item)
{
    CTreeCtrl& tree = GetTreeCtrl();
    if (item == nullptr)
        return;
    if (item == GetRootItem())
    {
        for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
            WriteFolderSection(list, child);
        return;
    }
    const FolderItemData* record = GetItemData(item);
    if (record == nullptr || !HasProtectedDescendants(tree, item))
        return;

    wchar_t name[kTreePathSize];
    GetTreeItemName(tree, item, name);
    std::vector<wchar_t> attr(record->ToText(nullptr, 0));
    record->ToText(attr.data(), attr.size());
    XmlTreeItem* element = QXTree::AddFolderItem(list, name, record->GetAltName(), record->flags, attr.data());

    const HTREEITEM firstChild = tree.GetChildItem(item);
    if (firstChild == nullptr && !record->HasPasswords())
        return;
    XmlTree* subtree = list->AddSubTree(element);
    if (record->HasPasswords())
        WritePasswords(subtree, *record);
    for (HTREEITEM child = firstChild; child != nullptr; child = tree.GetNextSiblingItem(child))
        WriteFolderSection(subtree, child);
}
