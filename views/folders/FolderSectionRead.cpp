// CAdminViewFolders: reading the "Folders" section of the protection file into the tree.
#include "views/folders/AdminViewFolders.h"

#include <cwchar>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "app/AdminApp.h"
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/frame/MainFrame.h"
#include "app/records/FolderItemData.h"
#include "platform/core/Folders.h"
#include "platform/core/TreeFile.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Hex.h"
#include "platform/util/PathUtil.h"
#include "platform/util/SysProgress.h"
#include "views/folders/EffectiveLevels.h"
#include "views/folders/FolderTree.h"
#include "views/folders/FolderTreeInsert.h"
#include "views/folders/MissingItems.h"
#include "views/folders/PasswordTexts.h"
#include "views/folders/TreeChildIndex.h"
#include "views/folders/TreeNames.h"

namespace {

constexpr wchar_t kConnecting[] = L"Connecting...";

// The progress window of a load, shown while the section is read and hidden while a question
// is up.
SysProgress* g_progress = nullptr;

// The item line changes at most this often: each change repaints the window, which for every
// item of a large configuration took longer than reading it.
constexpr ULONGLONG kProgressInterval = 250;  // ms
ULONGLONG g_lastProgressLine = 0;

void SetProgressLine(int line, const wchar_t* text)
{
    if (g_progress == nullptr)
        return;
    const ULONGLONG now = ::GetTickCount64();
    if (now - g_lastProgressLine < kProgressInterval)
        return;
    g_lastProgressLine = now;
    g_progress->SetLine(line, text);
}

void ShowProgress(BOOL show)
{
    if (g_progress != nullptr)
        g_progress->Show(show);
}

// The progress window for the time of one load: the application's, made for the load unless
// one is shown already (the start-up's), so that the question about a missing item hides the
// window the user sees. Without an application (tests of the view alone) the load makes its own.
class LoadProgress
{
public:
    LoadProgress()
    {
        if (g_progress != nullptr)
            return;
        active_ = true;
        if (CAdminApp* app = GetAdminApp())
        {
            if (app->GetProgressWindow() == nullptr)
            {
                app->ShowProgressWindow();
                madeFor_ = app;
            }
            g_progress = app->GetProgressWindow();
        }
        if (g_progress == nullptr)
        {
            CWnd* main = AfxGetMainWnd();
            own_ = std::make_unique<SysProgress>(main != nullptr ? main->GetSafeHwnd() : nullptr, L"Quorvex",
                                                 SysProgress::styleMarquee | SysProgress::styleCentre);
            g_progress = own_.get();
        }
        g_progress->SetLine(1, kConnecting);
        g_progress->Show(TRUE);
    }
    ~LoadProgress()
    {
        if (!active_)
            return;
        g_progress = nullptr;
        if (madeFor_ != nullptr)
            madeFor_->HideProgressWindow();
    }
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

private:
    bool active_ = false;
    CAdminApp* madeFor_ = nullptr;   // the application whose window this load made
    std::unique_ptr<SysProgress> own_;
};

// Counts the relocations of a load: a relocated item may land anywhere in the tree, so every
// index of children made before it is made again.
unsigned g_relocations = 0;

// How many levels each list of the section holds, each list counted once for a whole read: a
// count per element would walk every branch again at each of its levels.
std::unordered_map<const XmlTree*, int> g_subtreeLevels;

int CountedSubtreeLevels(const XmlTree* list)
{
    if (list == nullptr)
        return 0;
    const auto found = g_subtreeLevels.find(list);
    if (found != g_subtreeLevels.end())
        return found->second;
    int deepest = 0;
    for (POSITION pos = list->GetHeadPos(); pos != nullptr;)
    {
        const XmlTreeItem* item = list->GetNextItem(pos);
        const int levels = 1 + CountedSubtreeLevels(item->GetChild());
        if (levels > deepest)
            deepest = levels;
    }
    g_subtreeLevels.emplace(list, deepest);
    return deepest;
}

// The levels each item of the section shows, worked out as the section is read: an item is
// inserted with its state, not given it by a message of its own in the level pass that ends the
// load (which still checks every item and sends what differs). An item whose parent is not
// here (a relocated one's) is inserted plain.
std::unordered_map<HTREEITEM, ItemLevels> g_readLevels;

WORD LevelsUser()
{
    return g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0;
}

void MarkModifiedAfterLoad()
{
    GetAdminApp()->SetMarkModifiedAfterLoad(TRUE);
}

// Reads one "Password" element into the record; index counts the entries of this list.
void ReadPasswordElement(XmlTree* list, const XmlTreeItem* element, FolderItemData& record, UINT& index)
{
    DWORD legacy = 0;
    if (QXTree::ReadLegacyPasswordItem(element, &legacy))
    {
        record.legacyLock = legacy;
        // The lock needs the list to be written again: without one the next save would drop it.
        if (record.passwords == nullptr)
            record.passwords = std::make_unique<FolderPasswordList>();
        return;
    }
    DWORD flags = 0;
    wchar_t hashText[FolderPasswordEntry::kHashDigits + 1] = {};
    CMainFrame::CheckFormat(QXTree::ReadPasswordItem(element, &flags, hashText));
    if (record.passwords == nullptr)
        record.passwords = std::make_unique<FolderPasswordList>();

    BYTE hash[FolderPasswordEntry::kHashSize] = {};
    const bool hasHash = hashText[0] != L'\0';
    if (hasHash)
        HexToBin(hash, static_cast<int>(sizeof hash), hashText);
    else
        CMainFrame::CheckFormat(record.legacyLock != 0);

    wchar_t text[FolderPasswordEntry::kMaxTextLength + 1] = {};
    BYTE block[kPasswordTextBlockSize];
    if (hasHash && QXTree::ReadPasswordData(list, element, block, kPasswordTextBlockSize))
        OpenPasswordText(block, hash, CAdminViewFolders::PasswordTextKey(), text);
    record.passwords->SetEntryWithHash(index++, flags, hash, text);
    ::SecureZeroMemory(text, sizeof text);
}

// The password entries (not the legacy lock) of one folder's list; more than the protection
// image can carry for one folder makes the section malformed.
UINT CountPasswordEntries(XmlTree* list)
{
    UINT count = 0;
    POSITION pos = list->GetHeadPos();
    while (pos != nullptr)
    {
        const XmlTreeItem* element = list->GetNextItem(pos);
        DWORD legacy = 0;
        if (QXTree::IsPassword(element) && !QXTree::ReadLegacyPasswordItem(element, &legacy))
            ++count;
    }
    CMainFrame::CheckFormat(count <= FolderPasswordList::kMaxEntries);
    return count;
}

// What a folder's list gives it, known before the folder's item is made (the list is read after).
struct ListContents
{
    bool items = false;
    bool passwords = false;
};

ListContents WhatListHolds(XmlTree* list)
{
    ListContents contents;
    for (POSITION pos = list != nullptr ? list->GetHeadPos() : nullptr; pos != nullptr;)
    {
        const XmlTreeItem* element = list->GetNextItem(pos);
        contents.items = contents.items || QXTree::IsItem(element);
        contents.passwords = contents.passwords || QXTree::IsPassword(element);
        if (contents.items && contents.passwords)
            break;
    }
    return contents;
}

// Levels from the "Attr" text; a text that does not parse makes the section malformed.
void TakeLevels(FolderItemData* record, const wchar_t* attr)
{
    CMainFrame::CheckFormat(record != nullptr && record->FromText(attr));
}

}  // namespace

void CAdminViewFolders::LoadFromTree(XmlTree* tree)
{
    CAdminApp* app = GetAdminApp();
    const BOOL gpo = InGroupPolicyMode();
    MissingItemAnswers& answers = GetMissingItemAnswers();
    answers.Preset(gpo ? 0 : app->uiOptions.GetAll());
    if (gpo)
    {
        answers.keepAll = 1;
        answers.alwaysKeepAll = 1;
    }
    else if (keepMissingItems_)
    {
        answers.keepAll = 1;
        answers.skipAll = 0;
    }
    LoadProgress progress;

    XmlTree* root = GetConfigRoot(tree);
    CMainFrame::CheckFormat(root != nullptr);
    XmlTree* section = QXTree::FindSection(root, kSectionFolders);
    ResetFolderTree(gpo);
    if (section != nullptr)
        ReadFolderSection(section, GetRootItem());

    if (gpo)
    {
        CTreeCtrl& tree = GetTreeCtrl();
        std::vector<HTREEITEM> pending{GetRootItem()};
        while (!pending.empty())
        {
            const HTREEITEM item = pending.back();
            pending.pop_back();
            tree.Expand(item, TVE_EXPAND);
            for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child))
                pending.push_back(child);
        }
    }
    else
    {
        app->uiOptions.SetAll(answers.StoreAlways(app->uiOptions.GetAll()));
    }
    ComputeEffectiveLevels(g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0);
}

void CAdminViewFolders::ReadFolderSection(XmlTree* list, HTREEITEM parent)
{
    wchar_t parentPath[kTreePathSize];
    GetTreeItemDisplayPath(GetTreeCtrl(), parent, parentPath);
    g_subtreeLevels.clear();
    // Level by level rather than branch by branch: under Wine the control looks the parent of
    // every insertion up among all its items, from the first one made, and a parent made before
    // every item of the levels below it is found early.
    std::deque<PendingFolderList> pending;
    pending.push_back({list, parent, parentPath, false, false});
    g_readLevels.clear();
    // The levels the parent shows now; what it is given below them, the level pass checks.
    if (const FolderItemData* top = GetItemData(parent))
        g_readLevels.emplace(parent, ItemLevels{top->effAccess, top->effVisibility});
    CTreeCtrl& tree = GetTreeCtrl();
    while (!pending.empty())
    {
        const PendingFolderList next = std::move(pending.front());
        pending.pop_front();
        // The expansion reads the item's level from the disk, so that what is there and what
        // the section names meet in one item each.
        if (next.expand)
            tree.Expand(next.parent, TVE_EXPAND);
        ReadFolderList(next.list, next.parent, next.parentPath.c_str(), next.parentMissing, next.parentHasButton,
                       pending);
        if (next.expand)
            tree.Expand(next.parent, TVE_COLLAPSE);
    }
    g_subtreeLevels.clear();
    g_readLevels.clear();
}

void CAdminViewFolders::ReadFolderList(XmlTree* list, HTREEITEM parent, const wchar_t* parentPath,
                                       bool parentMissing, bool parentHasButton,
                                       std::deque<PendingFolderList>& pending)
{
    CTreeCtrl& tree = GetTreeCtrl();
    const BOOL gpo = InGroupPolicyMode();
    UINT passwordIndex = 0;
    // The entries of this folder's list are counted first, so the list is sized once.
    const UINT passwordCount = CountPasswordEntries(list);
    bool passwordsReserved = false;
    bool inserted = false;
    TreeChildIndex children(*this, parent, g_relocations);
    const WORD user = LevelsUser();
    const auto parentLevels = g_readLevels.find(parent);
    const bool levelsKnown = parentLevels != g_readLevels.end();
    const ItemLevels passed = levelsKnown ? LevelsPassedDown(parentLevels->second) : ItemLevels{};
    POSITION pos = list->GetHeadPos();
    while (pos != nullptr)
    {
        XmlTreeItem* element = list->GetNextItem(pos);
        if (QXTree::IsPassword(element))
        {
            // The computer itself has no passwords: such a list would hide every drive.
            CMainFrame::CheckFormat(parent != GetRootItem());
            // From the mirror: under Wine the control's answer is a search of every item.
            FolderItemData* record = treeMirror_.InStep() ? treeMirror_.Record(parent) : GetItemData(parent);
            CMainFrame::CheckFormat(record != nullptr);
            if (!passwordsReserved && passwordCount != 0)
            {
                if (record->passwords == nullptr)
                    record->passwords = std::make_unique<FolderPasswordList>();
                record->passwords->Reserve(passwordCount);
                passwordsReserved = true;
            }
            ReadPasswordElement(list, element, *record, passwordIndex);
            continue;
        }
        if (!QXTree::IsItem(element))
            continue;

        const int attrLength = QXTree::ReadFolderItem(element, nullptr, nullptr, 0, nullptr, nullptr, 0);
        CMainFrame::CheckFormat(attrLength > 0);
        // A name cut to fit would stand for another folder.
        CMainFrame::CheckFormat(element->GetAttrib(kAttrName, nullptr, 0) < static_cast<int>(kTreePathSize) &&
                                element->GetAttrib(kAttrAltName, nullptr, 0) < static_cast<int>(kTreePathSize));
        wchar_t name[kTreePathSize] = {};
        wchar_t altName[kTreePathSize] = {};
        DWORD flags = 0;
        std::vector<wchar_t> attr(static_cast<size_t>(attrLength) + 1);
        QXTree::ReadFolderItem(element, name, altName, static_cast<int>(kTreePathSize), &flags, attr.data(),
                               attrLength + 1);
        SetProgressLine(2, name);
        const BOOL isFile = (flags & AttrItemData::kKindFile) != 0;

        HTREEITEM item = children.Find(name);
        // The item's own place in the tree, unless it was relocated elsewhere.
        bool underParent = true;
        // Known not to be on the disk: nothing below it is, and it has no level to read there.
        bool missing = false;
        bool madeWithButton = false;
        if (item != nullptr)
        {
            FolderItemData* record = GetItemData(item);
            TakeLevels(record, attr.data());
            if (levelsKnown)
                g_readLevels[item] = ResolveItemLevels(*record, user, passed);
        }
        else
        {
            std::wstring path = parentPath;
            if (!path.empty())
                path += L'\\';
            path += name;

            MissingItemHooks hooks;
            hooks.beforeDialog = [] { ShowProgress(FALSE); };
            hooks.afterDialog = [] { ShowProgress(TRUE); };
            // Below the root and the "Folders" section, the item's own level and what it holds.
            hooks.deepestPlace = kMaxTreeFileDepth - 2 - CountedSubtreeLevels(element->GetChild());
            MissingItemAnswers& answers = GetMissingItemAnswers();
            // Below a folder the disk lacks, nothing is on the disk: a standing answer settles the
            // item without asking the disk again at every level.
            missing = !gpo && (parentMissing || !(isFile ? FileExists(path.c_str()) : FolderExists(path.c_str())));
            MissingItemChoice choice = MissingItemChoice::Keep;
            if (missing && answers.skipAll)
                choice = MissingItemChoice::Skip;
            else if (missing && answers.keepAll)
                choice = MissingItemChoice::Keep;
            else
                choice = SettleMissingItem(path, isFile, gpo, answers, hooks);
            if (choice == MissingItemChoice::Skip)
            {
                MarkModifiedAfterLoad();
                continue;
            }
            if (choice == MissingItemChoice::Keep)
            {
                FolderItemData* record = nullptr;
                ItemLevels levels;
                const ListContents below = WhatListHolds(element->GetChild());
                item = InsertChildItem(tree, parent, TVI_LAST, name, altName, isFile, &record,
                                       [&](FolderItemData& made) {
                                           TakeLevels(&made, attr.data());
                                           made.flags = flags;
                                           ItemInsertion insertion;
                                           // A folder kept though the disk lacks it has no
                                           // children to show but the items the file gives it:
                                           // it has its button only when its list names some.
                                           if (missing && !below.items)
                                               insertion.children = 0;
                                           if (levelsKnown)
                                           {
                                               levels = ResolveItemLevels(made, user, passed);
                                               // Its passwords are read with its list, after it
                                               // is made.
                                               insertion.state = ItemLevelState(made, levels.access, below.passwords);
                                           }
                                           return insertion;
                                       });
                CMainFrame::CheckFormat(record != nullptr);
                inserted = true;
                madeWithButton = !isFile && (!missing || below.items);
                children.Add(name, item);
                if (levelsKnown)
                    g_readLevels.emplace(item, levels);
            }
            else
            {
                MarkModifiedAfterLoad();
                item = PlaceRelocatedItem(path.c_str(), isFile);
                FolderItemData* record = GetItemData(item);
                if (record == nullptr)
                    continue;
                TakeLevels(record, attr.data());
                record->flags = flags;
                underParent = false;
                missing = false;
                if (isFile)
                    item = nullptr;  // a file has no subtree to read
            }
        }

        XmlTree* subtree = element->GetChild();
        if (subtree != nullptr && item != nullptr)
        {
            wchar_t itemPath[kTreePathSize];
            if (underParent)
            {
                wchar_t itemName[kTreePathSize];
                GetItemName(item, itemName);
                std::wcscpy(itemPath, parentPath);
                AppendTreePathLevel(itemPath, itemName);
            }
            else
            {
                GetTreeItemDisplayPath(tree, item, itemPath);
            }
            // A folder the disk has is expanded before its list is read, and that reading may
            // take its button away.
            pending.push_back({subtree, item, itemPath, missing, !missing, madeWithButton && missing});
        }
    }
    // Once for the whole list rather than at each item inserted, and not for a folder the load
    // made with its button, unless every item of its list was left out.
    if (parentHasButton && !inserted)
        SetTreeItemHasChildren(tree, parent, 0);
    else if (inserted && !parentHasButton)
        SetTreeItemHasChildren(tree, parent, 1);
}

HTREEITEM CAdminViewFolders::PlaceRelocatedItem(const wchar_t* path, BOOL isFile)
{
    ++g_relocations;
    CTreeCtrl& tree = GetTreeCtrl();
    wchar_t target[kTreePathSize];
    std::wcsncpy(target, path, kTreePathSize - 1);
    target[kTreePathSize - 1] = L'\0';
    StripBackSlash(target);
    if (isFile)
    {
        wchar_t folder[kTreePathSize];
        std::wcscpy(folder, target);
        StripFileName(folder);
        StripBackSlash(folder);
        // The first lookup on a drive without a node yet only adds the drive list.
        HTREEITEM folderItem = FindTreeItemByPath(tree, folder, TRUE);
        if (folderItem == nullptr)
            folderItem = FindTreeItemByPath(tree, folder, TRUE);
        if (folderItem == nullptr)
            return nullptr;
        const wchar_t* fileName = FindFileName(target);
        HTREEITEM item = FindChildByName(tree, folderItem, fileName);
        if (item == nullptr)
        {
            const HTREEITEM position = FindChildInsertPos(tree, folderItem, fileName, FALSE);
            // The short name is the one of the place where the file was found.
            wchar_t altName[14] = {};
            if (!GetAltFileName(altName, 14, folder, fileName))
                altName[0] = L'\0';
            item = InsertFileItem(tree, folderItem, position != nullptr ? position : TVI_LAST, fileName, altName);
        }
        if (item != nullptr)
            SetTreeItemHasChildren(tree, folderItem, 1);
        return item;
    }
    HTREEITEM item = FindTreeItemByPath(tree, target, TRUE);
    if (item == nullptr)
        item = FindTreeItemByPath(tree, target, TRUE);
    return item;
}
