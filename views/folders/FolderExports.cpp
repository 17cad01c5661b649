#include "views/folders/FolderExports.h"

#include <cwchar>
#include <iterator>
#include <unordered_map>

#include "app/records/FolderItemData.h"
#include "platform/core/PathServices.h"
#include "platform/util/Driver.h"
#include "platform/util/PathUtil.h"
#include "platform/util/SList.h"

namespace {

constexpr BYTE kReadOnly = 2;
constexpr BYTE kNoAccess = 3;
constexpr BYTE kEmpty = 2;
constexpr BYTE kHidden = 3;
constexpr size_t kNameSize = 260;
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

void CopyUppercase(const MyDriverCore& driver, const wchar_t* text, wchar_t* out)
{
    std::wcsncpy(out, text, kNameSize - 1);
    out[kNameSize - 1] = L'\0';
    driver.Uppercase(out);
}

ItemLevels OwnOrDefault(const AttrItemData& record, WORD user)
{
    ItemLevels levels;
    record.GetLevelsOrDefault(user, &levels.access, &levels.visibility);
    return levels;
}

bool HidesOrEmpties(BYTE visibility)
{
    return visibility == kEmpty || visibility == kHidden;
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

struct BlockContext
{
    const FolderTreeWalk& walk;
    const MyDriverCore& driver;
    WORD user;
    // The counted length of each folder's block in this build: writing a folder counts its
    // children first, which would count every branch again at each of its levels.
    std::unordered_map<HTREEITEM, size_t>& counted;
};

size_t BuildBlock(const BlockContext& ctx, HTREEITEM folder, ItemLevels inherited, WORD* out, CSList* paths)
{
    if (out == nullptr)
    {
        const auto known = ctx.counted.find(folder);
        if (known != ctx.counted.end())
            return known->second;
    }
    const FolderItemData* folderRecord = ctx.walk.Record(folder);
    if (folderRecord == nullptr)
        return 0;
    // The header says what the folder's unlisted contents have.
    const ItemLevels own = ResolveItemLevels(*folderRecord, ctx.user, inherited);
    const BYTE headerVisibility = LevelsPassedDown(own).visibility;
    const bool folderLocked = folderRecord->HasPasswords();

    WordSink sink(out, 3);
    bool hidden = false;
    bool anyEntry = false;
    for (HTREEITEM child = ctx.walk.FirstChild(folder); child != nullptr; child = ctx.walk.NextSibling(child))
    {
        FolderItemData* record = ctx.walk.Record(child);
        if (record == nullptr)
            continue;
        const size_t childLength = BuildBlock(ctx, child, own, nullptr, nullptr);
        if (record->IsUnrestricted() && childLength == 0 && !record->HasPasswords())
            continue;
        const BYTE access = record->effAccess;
        const BYTE visibility = folderLocked ? kHidden : record->effVisibility;
        if (access == own.access && visibility == headerVisibility && childLength == 0 && record->legacyLock == 0 &&
            !record->HasPasswords())
            continue;
        if (visibility == kHidden)
            hidden = true;

        wchar_t longName[kNameSize];
        wchar_t altName[kNameSize];
        CopyUppercase(ctx.driver, record->GetName(), longName);
        CopyUppercase(ctx.driver, record->GetAltName(), altName);
        if (std::wcscmp(altName, longName) == 0)
            altName[0] = L'\0';
        sink.Skip(WriteFolderAttrEntry(static_cast<WORD>(std::wcslen(altName)), altName,
                                       static_cast<WORD>(std::wcslen(longName)), longName, access, visibility,
                                       sink.Here()));
        const WORD bits = PasswordFlagBits(*record);
        if (sink.Writing())
        {
            *sink.At(sink.Pos() - 1) |= bits;
            if (paths != nullptr && !record->IsFile() && (bits & kEntryAnyNetworkUserPassword))
            {
                wchar_t path[kNameSize];
                ctx.walk.GetPath(child, path);
                ctx.driver.Uppercase(path);
                AppendPath(*paths, path);
            }
        }
        sink.Put(static_cast<WORD>(childLength));
        // Counting has the child's length already; only writing walks the child again.
        if (sink.Writing() && childLength != 0)
            BuildBlock(ctx, child, own, sink.Here(), paths);
        sink.Skip(childLength);
        anyEntry = true;
    }
    if (folderLocked)
    {
        sink.Skip(WriteFolderAttrEntry(0, nullptr, static_cast<WORD>(std::size(kDesktopIni) - 1), kDesktopIni,
                                       kReadOnly, kHidden, sink.Here()));
        sink.Put(0);
        hidden = true;
        anyEntry = true;
    }
    size_t length = 0;
    if (anyEntry)
    {
        if (sink.Writing())
        {
            out[0] = hidden ? 1 : 0;
            out[1] = own.access;
            out[2] = headerVisibility;
        }
        sink.Put(0);
        sink.Put(0);
        length = sink.Pos();
    }
    if (!sink.Writing())
        ctx.counted.emplace(folder, length);
    return length;
}

// Every item of the branch below the root, children (in tree order) before their parent.
template <class Visit> void VisitPostOrder(const FolderTreeWalk& walk, HTREEITEM item, Visit& visit)
{
    for (HTREEITEM child = walk.FirstChild(item); child != nullptr; child = walk.NextSibling(child))
        VisitPostOrder(walk, child, visit);
    if (walk.Parent(item) != nullptr)
        visit(item);
}

HTREEITEM BranchTop(const FolderTreeWalk& walk, HTREEITEM item)
{
    return item != nullptr ? item : walk.Root();
}

bool HasChildHiddenByOwnSettings(const FolderTreeWalk& walk, HTREEITEM item, WORD user)
{
    for (HTREEITEM child = walk.FirstChild(item); child != nullptr; child = walk.NextSibling(child))
    {
        const FolderItemData* record = walk.Record(child);
        if (record != nullptr && !record->IsUnrestricted() && OwnOrDefault(*record, user).visibility == kHidden)
            return true;
    }
    return false;
}

wchar_t RestrictedTypeWord(const wchar_t* path, bool isFile)
{
    const DWORD attributes = ::GetFileAttributesW(path);
    const bool indexed = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_NOT_CONTENT_INDEXED) == 0;
    if (isFile)
        return indexed ? kRestrictedFileIndexed : kRestrictedFileOther;
    return indexed ? kRestrictedFolderIndexed : kRestrictedFolderOther;
}

template <class Visit> void VisitPreOrder(const FolderTreeWalk& walk, HTREEITEM item, Visit& visit)
{
    visit(item);
    for (HTREEITEM child = walk.FirstChild(item); child != nullptr; child = walk.NextSibling(child))
        VisitPreOrder(walk, child, visit);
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
    {
        item = walk.Root();
        inherited = ItemLevels{0, 0};
        if (item == nullptr)
            return 0;
    }
    std::unordered_map<HTREEITEM, size_t> counted;
    return BuildBlock(BlockContext{walk, driver, user, counted}, item, inherited, out, networkPasswordPaths);
}

void DeletePathListStrings(CSList& paths)
{
    while (!paths.IsEmpty())
        delete[] static_cast<wchar_t*>(paths.RemoveHead());
}

size_t BuildHiddenPathList(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                           wchar_t* out, UncPathResolver resolve)
{
    if (resolve == nullptr)
        resolve = ResolveUncPath;
    WordSink sink(out != nullptr ? AsWords(out) : nullptr);
    auto visit = [&](HTREEITEM at) {
        const FolderItemData* record = walk.Record(at);
        if (record == nullptr)
            return;
        if (!HidesOrEmpties(OwnOrDefault(*record, user).visibility) && !HasChildHiddenByOwnSettings(walk, at, user))
            return;
        wchar_t path[kNameSize];
        walk.GetPath(at, path);
        wchar_t shown[kNameSize];
        CopyUppercase(driver, path, shown);
        sink.PutText(shown, std::wcslen(shown));
        wchar_t resolved[kNameSize] = {};
        if (IsNetworkPath(path) && resolve(path, resolved, static_cast<int>(kNameSize)))
        {
            resolved[kNameSize - 1] = L'\0';
            driver.Uppercase(resolved);
            sink.PutText(resolved, std::wcslen(resolved));
        }
    };
    if (HTREEITEM top = BranchTop(walk, item))
        VisitPostOrder(walk, top, visit);
    if (sink.Pos() == 0)
        return 0;
    sink.Put(0);
    sink.Put(0);
    return sink.Pos();
}

size_t BuildRestrictedItemList(const FolderTreeWalk& walk, const MyDriverCore& driver, HTREEITEM item, WORD user,
                               wchar_t* out, RestrictedTypeWords* typeWords)
{
    WordSink sink(out != nullptr ? AsWords(out) : nullptr);
    auto visit = [&](HTREEITEM at) {
        const FolderItemData* record = walk.Record(at);
        if (record == nullptr)
            return;
        const ItemLevels levels = OwnOrDefault(*record, user);
        if (!HidesOrEmpties(levels.visibility) && levels.access != kNoAccess && !record->HasPasswords())
            return;
        wchar_t path[kNameSize];
        walk.GetPath(at, path);
        if (IsNetworkPath(path))
            return;
        driver.Uppercase(path);
        // Counting does not touch the disk; the type word is decided only while writing.
        wchar_t type = 0;
        if (sink.Writing() && typeWords == nullptr)
        {
            type = RestrictedTypeWord(path, record->IsFile());
        }
        else if (sink.Writing())
        {
            const auto [known, added] = typeWords->try_emplace(path, L'\0');
            if (added)
                known->second = RestrictedTypeWord(path, record->IsFile());
            type = known->second;
        }
        sink.Put(static_cast<WORD>(type));
        sink.PutText(path, std::wcslen(path));
    };
    if (HTREEITEM top = BranchTop(walk, item))
        VisitPostOrder(walk, top, visit);
    if (sink.Pos() == 0)
        return 0;
    sink.Put(0);
    sink.Put(0);
    return sink.Pos();
}

UINT CollectFolderPasswords(const FolderTreeWalk& walk, FolderPasswordItems& items, HTREEITEM item)
{
    const HTREEITEM top = BranchTop(walk, item);
    if (top == nullptr)
        return 0;
    UINT leftOut = 0;
    auto visit = [&](HTREEITEM at) {
        if (at == top)
            return;
        FolderItemData* record = walk.Record(at);
        if (record == nullptr || (!record->HasPasswords() && record->legacyLock == 0))
            return;
        // One character more than a key may have shows whether the whole key fits.
        wchar_t key[FOLDER_PW_ITEM_WITH_PATH::kPathSize + 1] = {};
        walk.GetKey(at, key, FOLDER_PW_ITEM_WITH_PATH::kPathSize + 1);
        const size_t keyLength = std::wcslen(key);
        if (keyLength >= FOLDER_PW_ITEM_WITH_PATH::kPathSize)
        {
            ++leftOut;
            return;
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
    };
    VisitPreOrder(walk, top, visit);
    return leftOut;
}

void CollectRestrictedUsers(const FolderTreeWalk& walk, HTREEITEM item, UINT userCount, const UserLookup& findUser,
                            UserListEntry** table)
{
    const HTREEITEM top = BranchTop(walk, item);
    if (top == nullptr)
        return;
    auto visit = [&](HTREEITEM at) {
        const FolderItemData* record = walk.Record(at);
        if (record == nullptr)
            return;
        for (const UserAttrEntry& entry : record->GetUserEntries())
            if (entry.user < userCount && table[entry.user] == nullptr)
                table[entry.user] = findUser(entry.user);
    };
    VisitPreOrder(walk, top, visit);
}
