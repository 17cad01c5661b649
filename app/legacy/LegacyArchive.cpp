#include "app/legacy/LegacyArchive.h"

#include "app/records/LegacyArchiveVersion.h"
#include "kit/helpers/ReservedArchive.h"
#include "platform/classlib/Archive.h"
#include "platform/classlib/Exceptions.h"
#include "platform/classlib/File.h"
#include "platform/core/Messages.h"
#include "platform/util/FileUtil.h"

namespace {

constexpr WORD kVersionDefaultRights = 1026;   // v > 1025
constexpr WORD kVersionHeaderBlock = 1040;
constexpr int kMsgOtherWindows = 7049;
constexpr size_t kMaxNameChars = 259;
// Nesting deeper than any path of 259 characters can be is malformed.
constexpr int kMaxDepth = 130;

[[noreturn]] void Malformed(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}

// The bytes the archive still holds after what it has read.
ULONGLONG BytesLeft(CArchive& ar)
{
    CFile* file = ar.GetFile();
    if (!file)
        return 0;
    ar.Flush();   // the file's position becomes the archive's next byte
    const ULONGLONG length = file->GetLength();
    const ULONGLONG position = file->GetPosition();
    return length > position ? length - position : 0;
}

void CheckCount(CArchive& ar, ULONGLONG count, ULONGLONG bytesEach)
{
    if (bytesEach && count > BytesLeft(ar) / bytesEach)
        Malformed(ar);
}

std::wstring ReadString(CArchive& ar)
{
    CString text;
    ar >> text;
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}

// Whether the protection file can hold the text: no control character but tab and the line
// breaks, neither of the non-characters U+FFFE and U+FFFF, and surrogates only in pairs. A text
// it cannot hold would make every later save of the configuration fail.
bool IsStorableText(const std::wstring& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if ((c < 0x20 && c != L'\t' && c != L'\n' && c != L'\r') || c == 0xFFFE || c == 0xFFFF)
            return false;
        if (c >= 0xDC00 && c <= 0xDFFF)
            return false;   // a low surrogate without its high one
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            ++i;
        }
    }
    return true;
}

// A text that goes into the configuration.
std::wstring ReadText(CArchive& ar)
{
    std::wstring text = ReadString(ar);
    if (!IsStorableText(text))
        Malformed(ar);
    return text;
}

// A name of the tree: one path component.
void CheckName(CArchive& ar, const std::wstring& name)
{
    if (name.size() > kMaxNameChars || name.find_first_of(L"\\/") != std::wstring::npos || name == L".." ||
        name == L"." || !IsStorableText(name))
        Malformed(ar);
}

int ReadInt(CArchive& ar)
{
    int value = 0;
    ar >> value;
    return value;
}

void ReadRights(CArchive& ar, UserRights& rights, WORD version, bool zero)
{
    for (int i = 0; i < 4; ++i)
        rights.values[i] = ReadInt(ar);
    if (version >= kLegacyVersionExtended) {
        for (int i = 4; i < 10; ++i)
            rights.values[i] = ReadInt(ar);
        Reserved dropped;
        ReadReserved(ar, dropped);
    }
    if (zero)
        rights = UserRights{};
}

void ReadUsers(CArchive& ar, LegacyArchive& archive)
{
    const WORD version = archive.header.version;
    const bool zero = archive.header.legacy != 0;
    if (version >= kVersionDefaultRights) {
        archive.hasDefaultRights = true;
        ReadRights(ar, archive.defaultRights, version, zero);
    }
    WORD count = 0;
    ar >> count;
    // A user record holds at least a name's length byte, its id and four integers.
    CheckCount(ar, count, 1 + 2 + 16);
    archive.users.reserve(count);
    for (WORD i = 1; i <= count; ++i) {
        LegacyUser user;
        user.name = ReadText(ar);
        ar >> user.id;
        if (user.id != i)
            Malformed(ar);
        ReadRights(ar, user.rights, version, zero);
        archive.users.push_back(std::move(user));
    }
}

std::unique_ptr<FolderItemData> ReadFolderRecord(CArchive& ar, const wchar_t* name)
{
    auto record = std::make_unique<FolderItemData>(name, nullptr);
    record->Serialize(ar);
    return record;
}

// The level form: entries until a single slash; a single backslash opens the level below the
// last record of this level (read and dropped when there is none).
void ReadLevel(CArchive& ar, std::vector<LegacyTreeEntry>* level, WORD version, int depth)
{
    if (depth > kMaxDepth)
        Malformed(ar);
    for (;;) {
        const std::wstring text = ReadString(ar);
        if (text == L"/")
            return;
        if (text == L"\\") {
            ReadLevel(ar, level && !level->empty() ? &level->back().children : nullptr, version, depth + 1);
            continue;
        }
        CheckName(ar, text);
        LegacyTreeEntry entry;
        entry.name = text;
        if (version >= kLegacyVersionExtended)
            entry.isFile = ReadInt(ar) != 0;
        entry.record = ReadFolderRecord(ar, text.c_str());
        if (level)
            level->push_back(std::move(entry));
    }
}

void ReadStringList(CArchive& ar, std::vector<std::wstring>& list)
{
    list.clear();
    for (;;) {
        std::wstring text = ReadText(ar);
        if (text.empty())
            return;
        list.push_back(std::move(text));
    }
}

void ReadFolderTree(CArchive& ar, LegacyArchive& archive)
{
    const WORD version = archive.header.version;
    if (version < kLegacyVersionExtended)
        archive.rootLock = static_cast<DWORD>(ReadInt(ar));
    archive.trustedMode = ReadInt(ar);
    if (archive.trustedMode != kLegacyTrustedDefaults && archive.trustedMode != kLegacyTrustedEmpty) {
        if (version >= kLegacyVersionExtended)
            archive.trustedNotListed = ReadInt(ar);
        ReadStringList(ar, archive.trustedPrograms);
    }
    const int blockSize = ReadInt(ar);
    if (blockSize < 0)
        Malformed(ar);
    CheckCount(ar, static_cast<ULONGLONG>(blockSize), 1);
    archive.treeBlock.resize(static_cast<size_t>(blockSize));
    if (blockSize && ar.Read(archive.treeBlock.data(), static_cast<UINT>(blockSize)) != static_cast<UINT>(blockSize))
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);

    const std::wstring rootName = ReadString(ar);
    if (rootName == L":")
        return;
    archive.hasTree = true;
    if (version >= kLegacyVersionExtended)
        ReadInt(ar);
    archive.root = ReadFolderRecord(ar, rootName.c_str());
    if (ReadString(ar) != L"\\")
        Malformed(ar);
    ReadLevel(ar, &archive.rootLevel, version, 0);
    ReadString(ar);
}

void ReadFilters(CArchive& ar, LegacyArchive& archive)
{
    archive.hasFilters = true;
    for (;;) {
        LegacyFilter filter;
        filter.name = ReadText(ar);
        if (filter.name.empty())
            break;
        for (std::wstring& field : filter.fields)
            field = ReadText(ar);
        filter.record = std::make_unique<FilterItemData>();
        filter.record->Serialize(ar);
        archive.filters.push_back(std::move(filter));
    }
    ReadReserved(ar, archive.block2);
}

// The records read their fields by the version of the archive being read.
class ArchiveVersionScope {
public:
    ArchiveVersionScope() : previous_(GetLegacyArchiveVersion()) {}
    ~ArchiveVersionScope() { SetLegacyArchiveVersion(previous_); }
    ArchiveVersionScope(const ArchiveVersionScope&) = delete;
    ArchiveVersionScope& operator=(const ArchiveVersionScope&) = delete;

private:
    WORD previous_;
};

} // namespace

void QXA_Header::Read(CArchive& ar, QXA_Header& header)
{
    const std::wstring signature = ReadString(ar);
    if (signature == L"QX9X") {
        MsgFmt(nullptr, MB_ICONSTOP, kMsgOtherWindows, L"Me, 98, or 95");
        Malformed(ar);
    }
    if (signature != L"Quorvex" && signature != L"QXNT")
        Malformed(ar);
    if (signature == L"Quorvex")
        header.legacy = 1;
    BYTE high = 0;
    BYTE low = 0;
    ar >> high >> low;
    header.version = static_cast<WORD>(high << 8 | low);
    if (header.version >= kVersionHeaderBlock)
        ReadReserved(ar, header.reserved);
}

void ReadLegacyArchive(CArchive& ar, LegacyArchive& archive)
{
    ArchiveVersionScope versionScope;
    QXA_Header::Read(ar, archive.header);
    SetLegacyArchiveVersion(archive.header.version);
    ReadUsers(ar, archive);
    if (archive.header.version >= kLegacyVersionExtended)
        ReadReserved(ar, archive.block1);
    ReadFolderTree(ar, archive);
    if (archive.header.version >= kLegacyVersionExtended)
        ReadFilters(ar, archive);
}

std::wstring ExpandLegacyTrustedProgram(const std::wstring& entry, const std::wstring& systemFolder)
{
    if (entry.find(L'\\') != std::wstring::npos)
        return entry;
    if (systemFolder.empty())
        return {};
    std::wstring path = systemFolder;
    if (path.back() != L'\\')
        path += L'\\';
    path += entry + L".exe";
    if (path.size() > kMaxNameChars || !FileExists(path.c_str()))
        return {};
    return path;
}
