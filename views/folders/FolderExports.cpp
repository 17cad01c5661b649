#include "views/folders/FolderExports.h"

#include <cwchar>
#include <iterator>
#include <vector>

#include "app/compiler/ImageLayout.h"
#include "app/levels/LevelRules.h"
#include "app/records/FolderItemData.h"
#include "platform/core/PathServices.h"
#include "platform/util/Driver.h"
#include "platform/util/PathUtil.h"
#include "platform/util/SList.h"

namespace {

// A folder with passwords lists its desktop settings file, read-only and hidden, so that its
// own icon and view settings do not show what it holds.
constexpr wchar_t kDesktopIni[] = L"DESKTOP.INI";

// Writes words when it has a buffer and counts them either way.
class WordSink
{
public:
    explicit WordSink(WORD* out, size_t start = 0) : out_(out), pos_(start) {}

    void Put(WORD word)
    {
        if (out_ != nullptr)
            out_[pos_] = word;
        ++pos_;
    }
    // The text and its terminating 0 word.
    void PutText(const wchar_t* text, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            Put(static_cast<WORD>(text[i]));
        Put(0);
    }
    void Skip(size_t words) { pos_ += words; }
    WORD* Here() const { return out_ != nullptr ? out_ + pos_ : nullptr; }
    WORD* At(size_t pos) const { return out_ != nullptr ? out_ + pos : nullptr; }
    size_t Pos() const { return pos_; }
    bool Writing() const { return out_ != nullptr; }

private:
    WORD* out_;
    size_t pos_;
};

WORD* AsWords(wchar_t* text)
{
    static_assert(sizeof(wchar_t) == sizeof(WORD));
    return reinterpret_cast<WORD*>(text);
}

ItemLevels OwnOrDefault(const AttrItemData& record, WORD user)
{
    ItemLevels levels;
    record.GetLevelsOrDefault(user, &levels.access, &levels.visibility);
    return levels;
}

bool HidesOrEmpties(BYTE visibility)
{
    return visibility == kVisibilityEmpty || visibility == kVisibilityHidden;
}

WORD PasswordFlagBits(FolderItemData& record)
{
    if (!record.HasPasswords())
        return record.legacyLock != 0 ? kEntryAnyLocalUserPassword : 0;
    WORD bits = 0;
    FolderPasswordList& list = *record.passwords;
    for (UINT i = 0; i < list.GetCount(); ++i)
    {
        const DWORD flags = list.GetEntry(i).GetFlags();
        if (flags & FolderPasswordEntry::kAnyLocalUser)
            bits |= kEntryAnyLocalUserPassword;
        if (flags & FolderPasswordEntry::kAnyNetworkUser)
            bits |= kEntryAnyNetworkUserPassword;
    }
    return bits;
}

void AppendPath(CSList& paths, const wchar_t* path)
{
    const size_t length = std::wcslen(path);
    wchar_t* copy = new wchar_t[length + 1];
    std::wmemcpy(copy, path, length + 1);
    paths.AddTail(copy);
}

// What one build of an attribute block decides for each laid-out node before it writes.
struct BlockPlan
{
    std::vector<ItemLevels> header;  // what the node's own block header is computed from
    std::vector<size_t> length;      // the node's own block; 0 when it has none
    std::vector<BYTE> listed;        // whether the node has an entry in its folder's block
    std::vector<BYTE> hidden;        // the hidden flag of the node's own block
};

size_t DesktopIniEntryWords()
{
    return WriteFolderAttrEntry(0, nullptr, static_cast<WORD>(std::size(kDesktopIni) - 1), kDesktopIni, kAccessReadOnly,
                                kVisibilityHidden, nullptr) +
           1;
}

// Every block's length from the bottom up: a node's children come after it, so going backwards
// each block is complete before its folder decides on its entry.
void PlanBlocks(FolderExportTree& tree, const MyDriverCore& driver, WORD user, ItemLevels inherited, BlockPlan& plan)
{
    const std::vector<FolderExportTree::Node>& nodes = tree.Nodes();
    const size_t count = nodes.size();
    plan.header.assign(count, ItemLevels{});
    plan.length.assign(count, 0);
    plan.listed.assign(count, 0);
    plan.hidden.assign(count, 0);
    for (size_t i = 0; i < count; ++i)
    {
        const FolderExportTree::Node& node = nodes[i];
        const ItemLevels from = node.parent >= 0 ? plan.header[static_cast<size_t>(node.parent)] : inherited;
        plan.header[i] = node.record != nullptr ? ResolveItemLevels(*node.record, user, from) : from;
    }

    std::vector<size_t> entries(count, 0);
    std::vector<BYTE> anyEntry(count, 0);
    for (size_t i = count; i-- > 0;)
    {
        const FolderExportTree::Node& node = nodes[i];
        if (node.record == nullptr)
            continue;
        if (node.record->HasPasswords())
        {
            entries[i] += DesktopIniEntryWords();
            anyEntry[i] = 1;
            plan.hidden[i] = 1;
        }
        // The header's three words and the two closing 0 words.
        plan.length[i] = anyEntry[i] ? entries[i] + 5 : 0;
        if (node.parent < 0)
            continue;
        const size_t folder = static_cast<size_t>(node.parent);
        const FolderItemData* folderRecord = nodes[folder].record;
        if (folderRecord == nullptr)
            continue;
        const FolderItemData& record = *node.record;
        const size_t childLength = plan.length[i];
        if (record.IsUnrestricted() && childLength == 0 && !record.HasPasswords())
            continue;
        const BYTE visibility = folderRecord->HasPasswords() ? kVisibilityHidden : record.effVisibility;
        const ItemLevels own = plan.header[folder];
        if (record.effAccess == own.access && visibility == LevelsPassedDown(own).visibility && childLength == 0 &&
            record.legacyLock == 0 && !record.HasPasswords())
            continue;
        plan.listed[i] = 1;
        if (visibility == kVisibilityHidden)
            plan.hidden[folder] = 1;
        const FolderExportTree::UpperNames& names = tree.Names(static_cast<int>(i), driver);
        entries[folder] += WriteFolderAttrEntry(static_cast<WORD>(names.altName.size()), names.altName.c_str(),
                                                static_cast<WORD>(names.longName.size()), names.longName.c_str(),
                                                record.effAccess, visibility, nullptr) +
                           1 + childLength;
        anyEntry[folder] = 1;
    }
}

// Writes the planned block of a node that has one.
void WriteBlock(FolderExportTree& tree, const MyDriverCore& driver, const BlockPlan& plan, int folder, WORD* out,
                CSList* paths)
{
    const std::vector<FolderExportTree::Node>& nodes = tree.Nodes();
    const bool folderLocked = nodes[static_cast<size_t>(folder)].record->HasPasswords();
    WordSink sink(out, 3);
    for (int child = nodes[static_cast<size_t>(folder)].firstChild; child >= 0;
         child = nodes[static_cast<size_t>(child)].nextSibling)
    {
        if (!plan.listed[static_cast<size_t>(child)])
            continue;
        FolderItemData& record = *nodes[static_cast<size_t>(child)].record;
        const BYTE visibility = folderLocked ? kVisibilityHidden : record.effVisibility;
        const FolderExportTree::UpperNames& names = tree.Names(child, driver);
        sink.Skip(WriteFolderAttrEntry(static_cast<WORD>(names.altName.size()), names.altName.c_str(),
                                       static_cast<WORD>(names.longName.size()), names.longName.c_str(),
                                       record.effAccess, visibility, sink.Here()));
        const WORD bits = PasswordFlagBits(record);
        *sink.At(sink.Pos() - 1) |= bits;
        if (paths != nullptr && !record.IsFile() && (bits & kEntryAnyNetworkUserPassword))
            AppendPath(*paths, tree.UpperPath(child, driver).c_str());
        const size_t childLength = plan.length[static_cast<size_t>(child)];
        sink.Put(static_cast<WORD>(childLength));
        if (childLength != 0)
            WriteBlock(tree, driver, plan, child, sink.Here(), paths);
        sink.Skip(childLength);
    }
    if (folderLocked)
    {
        sink.Skip(WriteFolderAttrEntry(0, nullptr, static_cast<WORD>(std::size(kDesktopIni) - 1), kDesktopIni,
                                       kAccessReadOnly, kVisibilityHidden, sink.Here()));
        sink.Put(0);
    }
    const ItemLevels own = plan.header[static_cast<size_t>(folder)];
    out[0] = plan.hidden[static_cast<size_t>(folder)];
    out[1] = own.access;
    out[2] = LevelsPassedDown(own).visibility;
    sink.Put(0);
    sink.Put(0);
}

}  // namespace

size_t WriteFolderAttrEntry(WORD altLength, const wchar_t* altName, WORD longLength, const wchar_t* longName,
                            BYTE access, BYTE visibility, WORD* out)
{
    WordSink sink(out);
    sink.Put(altLength);
    if (altLength != 0)
        sink.PutText(altName, altLength);
    sink.Put(longLength);
    sink.PutText(longName, longLength);
    sink.Put(access);
    sink.Put(visibility);
    return sink.Pos();
}

size_t BuildFolderAttrBlock(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                            ItemLevels inherited, WORD* out, CSList* networkPasswordPaths)
{
    if (item == nullptr)
        inherited = ItemLevels{0, 0};
    FolderExportTree tree(walk, item);
    return BuildFolderAttrBlock(tree, driver, user, inherited, out, networkPasswordPaths);
}

size_t BuildFolderAttrBlock(FolderExportTree& tree, const MyDriverCore& driver, WORD user, ItemLevels inherited,
                            WORD* out, CSList* networkPasswordPaths)
{
    if (tree.Empty() || tree.Nodes().front().record == nullptr)
        return 0;
    BlockPlan plan;
    PlanBlocks(tree, driver, user, inherited, plan);
    const size_t length = plan.length.front();
    if (out != nullptr && length != 0)
        WriteBlock(tree, driver, plan, 0, out, networkPasswordPaths);
    return length;
}

void DeletePathListStrings(CSList& paths)
{
    while (!paths.IsEmpty())
        delete[] static_cast<wchar_t*>(paths.RemoveHead());
}

size_t BuildHiddenPathList(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                           wchar_t* out, UncPathResolver resolve)
{
    FolderExportTree tree(walk, item);
    return BuildHiddenPathList(tree, driver, user, out, resolve);
}

size_t BuildHiddenPathList(FolderExportTree& tree, const MyDriverCore& driver, WORD user, wchar_t* out,
                           UncPathResolver resolve, std::vector<std::wstring>* pathsTooLong)
{
    if (resolve == nullptr)
        resolve = ResolveUncPath;
    const std::vector<FolderExportTree::Node>& nodes = tree.Nodes();
    // The folders that hold a child hidden by the child's own settings; levels inherited from
    // above never list an item.
    std::vector<BYTE> holdsHiddenChild(nodes.size(), 0);
    for (const FolderExportTree::Node& node : nodes)
        if (node.parent >= 0 && node.record != nullptr && !node.record->IsUnrestricted() &&
            OwnOrDefault(*node.record, user).visibility == kVisibilityHidden)
            holdsHiddenChild[static_cast<size_t>(node.parent)] = 1;

    WordSink sink(out != nullptr ? AsWords(out) : nullptr);
    for (int index : tree.PostOrder())
    {
        const FolderItemData* record = nodes[static_cast<size_t>(index)].record;
        if (record == nullptr)
            continue;
        if (!HidesOrEmpties(OwnOrDefault(*record, user).visibility) && !holdsHiddenChild[static_cast<size_t>(index)])
            continue;
        const std::wstring& path = tree.UpperPath(index, driver);
        sink.PutText(path.c_str(), path.size());
        bool fits = path.size() <= kMaxImagePathChars;
        if (const wchar_t* resolved = tree.ResolvedPath(index, driver, resolve))
        {
            const size_t length = std::wcslen(resolved);
            sink.PutText(resolved, length);
            fits = fits && length <= kMaxImagePathChars;
        }
        if (!fits && pathsTooLong != nullptr)
            pathsTooLong->push_back(tree.Path(index));
    }
    if (sink.Pos() == 0)
        return 0;
    sink.Put(0);
    sink.Put(0);
    return sink.Pos();
}

size_t BuildRestrictedItemList(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                               wchar_t* out)
{
    FolderExportTree tree(walk, item);
    return BuildRestrictedItemList(tree, driver, user, out);
}

size_t BuildRestrictedItemList(FolderExportTree& tree, const MyDriverCore& driver, WORD user, wchar_t* out,
                               std::vector<std::wstring>* pathsTooLong)
{
    const std::vector<FolderExportTree::Node>& nodes = tree.Nodes();
    WordSink sink(out != nullptr ? AsWords(out) : nullptr);
    for (int index : tree.PostOrder())
    {
        const FolderItemData* record = nodes[static_cast<size_t>(index)].record;
        if (record == nullptr)
            continue;
        const ItemLevels levels = OwnOrDefault(*record, user);
        if (!HidesOrEmpties(levels.visibility) && levels.access != kAccessNone && !record->HasPasswords())
            continue;
        if (tree.IsNetwork(index, driver))
            continue;
        // Counting does not touch the disk; the type word is decided only while writing.
        sink.Put(static_cast<WORD>(sink.Writing() ? tree.TypeWord(index, driver) : 0));
        const std::wstring& path = tree.UpperPath(index, driver);
        sink.PutText(path.c_str(), path.size());
        if (path.size() > kMaxImagePathChars && pathsTooLong != nullptr)
            pathsTooLong->push_back(tree.Path(index));
    }
    if (sink.Pos() == 0)
        return 0;
    sink.Put(0);
    sink.Put(0);
    return sink.Pos();
}

UINT CollectFolderPasswords(const FolderTreeWalk& walk, FolderPasswordItems& items, HTREEITEM item)
{
    FolderExportTree tree(walk, item);
    return CollectFolderPasswords(tree, items);
}

UINT CollectFolderPasswords(const FolderExportTree& tree, FolderPasswordItems& items)
{
    UINT leftOut = 0;
    const std::vector<FolderExportTree::Node>& nodes = tree.Nodes();
    // The layout keeps every protected item, in tree order; the top itself is not one of its
    // descendants.
    for (size_t index = 1; index < nodes.size(); ++index)
    {
        FolderItemData* record = nodes[index].record;
        if (record == nullptr || (!record->HasPasswords() && record->legacyLock == 0))
            continue;
        // One character more than a key may have shows whether the whole key fits.
        wchar_t key[FOLDER_PW_ITEM_WITH_PATH::kPathSize + 1] = {};
        tree.GetKey(static_cast<int>(index), key, FOLDER_PW_ITEM_WITH_PATH::kPathSize + 1);
        const size_t keyLength = std::wcslen(key);
        if (keyLength >= FOLDER_PW_ITEM_WITH_PATH::kPathSize)
        {
            ++leftOut;
            continue;
        }
        const UINT count = record->HasPasswords() ? record->passwords->GetCount() : 0;
        auto copy = std::make_unique<FOLDER_PW_ITEM_WITH_PATH>(count);
        // The image needs each password's flags and hash; the text stays in the folder's record.
        for (UINT i = 0; i < count; ++i)
        {
            const FolderPasswordEntry& entry = record->passwords->GetEntry(i);
            copy->entries[i].flags = entry.GetFlags();
            copy->entries[i].SetHash(entry.GetHash());
        }
        copy->legacy = record->legacyLock;
        std::wmemcpy(copy->path, key, keyLength + 1);
        items.push_back(std::move(copy));
    }
    return leftOut;
}

void CollectRestrictedUsers(const FolderTreeWalk& walk, HTREEITEM item, UINT userCount, const UserLookup& findUser,
                            UserListEntry** table)
{
    FolderExportTree tree(walk, item);
    CollectRestrictedUsers(tree, userCount, findUser, table);
}

void CollectRestrictedUsers(const FolderExportTree& tree, UINT userCount, const UserLookup& findUser,
                            UserListEntry** table)
{
    // Every item with an entry of its own is laid out.
    for (const FolderExportTree::Node& node : tree.Nodes())
    {
        if (node.record == nullptr)
            continue;
        for (const UserAttrEntry& entry : node.record->GetUserEntries())
            if (entry.user < userCount && table[entry.user] == nullptr)
                table[entry.user] = findUser(entry.user);
    }
}
