#include "app/records/AttrItemData.h"

#include <strsafe.h>
#include <algorithm>
#include <cwchar>
#include "app/records/LegacyArchiveVersion.h"
#include "kit/helpers/ReservedArchive.h"
#include "platform/classlib/Archive.h"
#include "platform/util/Lang.h"
#include "platform/util/TextUtil.h"

namespace {

// Byte form: default access, default visibility, then per entry a little-endian user id,
// access and visibility, closed by a user id of 0.
constexpr size_t kDefaultPartSize = 2;
constexpr size_t kEntrySize = 4;
constexpr size_t kEndMarkSize = 2;

constexpr WORD kMaxUserId = 0xFFFF;

// Core-library words for the levels.
constexpr UINT kWordVisible = 40101;
constexpr UINT kWordEmpty = 40102;
constexpr UINT kWordHidden = 40103;
constexpr UINT kWordFullAccess = 40104;
constexpr UINT kWordReadOnly = 40105;
constexpr UINT kWordNoAccess = 40106;
// The access words as they read after a comma.
constexpr UINT kWordFullAccessAfterComma = 40116;
constexpr UINT kWordReadOnlyAfterComma = 40117;
constexpr UINT kWordNoAccessAfterComma = 40118;

void AppendText(wchar_t* buffer, size_t size, const wchar_t* text)
{
    if (buffer != nullptr && size != 0 && text != nullptr)
        ::StringCchCatW(buffer, size, text);  // cut to fit, always terminated
}

// A level field of the text form: it must start with a digit 0 to 3, and its number, read
// the way the standard conversion reads it, must not exceed the highest level.
bool ParseLevelField(const wchar_t* field, BYTE* level)
{
    if (*field < L'0' || *field > L'3')
        return false;
    const unsigned long value = std::wcstoul(field, nullptr, 10);
    if (value > AttrItemData::kHighestLevel)
        return false;
    *level = static_cast<BYTE>(value);
    return true;
}

// A user-id field: digits only (empty reads as 0, the default entry), at most 65535.
bool ParseUserField(const wchar_t* begin, const wchar_t* end, WORD* user)
{
    unsigned long value = 0;
    for (const wchar_t* p = begin; p < end; ++p)
    {
        if (!IsNumChar(*p))
            return false;
        value = value * 10 + static_cast<unsigned long>(*p - L'0');
        if (value > kMaxUserId)
            return false;
    }
    *user = static_cast<WORD>(value);
    return true;
}

}  // namespace

AttrItemData::AttrItemData() = default;

AttrItemData::~AttrItemData()
{
    // The destructor only clears this class's own part: the derived part is already gone.
    AttrItemData::Reset();
    reserved.Reset();
}

BOOL AttrItemData::IsTreeItem() const
{
    return FALSE;
}

BOOL AttrItemData::IsFile() const
{
    return FALSE;
}

void AttrItemData::ResetUser(WORD user)
{
    SetLevels(user, 0, 0);
}

void AttrItemData::Reset()
{
    defaultEntry.access = 0;
    defaultEntry.visibility = 0;
    userEntries.clear();
    userEntries.shrink_to_fit();
}

void AttrItemData::SetLevels(WORD user, BYTE access, BYTE visibility)
{
    if (maxAccess != 0 && access > maxAccess)
        access = maxAccess;
    if (maxVisibility != 0 && visibility > maxVisibility)
        visibility = maxVisibility;

    if (user == 0)
    {
        defaultEntry.access = access;
        defaultEntry.visibility = visibility;
        return;
    }

    const bool clearing = access == 0 && visibility == 0;
    auto found = std::find_if(userEntries.begin(), userEntries.end(),
                              [user](const UserAttrEntry& entry) { return entry.user == user; });
    if (found != userEntries.end())
    {
        if (clearing)
        {
            userEntries.erase(found);
            if (userEntries.empty())
                userEntries.shrink_to_fit();
        }
        else
        {
            found->access = access;
            found->visibility = visibility;
        }
    }
    else if (!clearing)
    {
        userEntries.emplace_back(user, access, visibility);
    }
}

void AttrItemData::GetLevels(WORD user, BYTE* access, BYTE* visibility) const
{
    BYTE a = 0;
    BYTE v = 0;
    if (user == 0)
    {
        a = defaultEntry.access;
        v = defaultEntry.visibility;
    }
    else
    {
        for (const UserAttrEntry& entry : userEntries)
        {
            if (entry.user == user)
            {
                a = entry.access;
                v = entry.visibility;
                break;
            }
        }
    }
    if (access != nullptr)
        *access = a;
    if (visibility != nullptr)
        *visibility = v;
}

void AttrItemData::GetLevelsOrDefault(WORD user, BYTE* access, BYTE* visibility) const
{
    BYTE a = 0;
    BYTE v = 0;
    GetLevels(user, &a, &v);
    if (user != 0)
    {
        if (a == 0)
            a = defaultEntry.access;
        if (v == 0)
            v = defaultEntry.visibility;
    }
    if (access != nullptr)
        *access = a;
    if (visibility != nullptr)
        *visibility = v;
}

void AttrItemData::SetMaxLevels(BYTE access, BYTE visibility)
{
    maxAccess = access;
    maxVisibility = visibility;
}

void AttrItemData::GetMaxLevels(BYTE* access, BYTE* visibility) const
{
    constexpr BYTE kNoLimit = kHighestLevel + 1;
    if (access != nullptr)
        *access = maxAccess != 0 ? maxAccess : kNoLimit;
    if (visibility != nullptr)
        *visibility = maxVisibility != 0 ? maxVisibility : kNoLimit;
}

void AttrItemData::SetStandardLevels(BYTE access, BYTE visibility)
{
    stdAccess = access;
    stdVisibility = visibility;
    SetLevels(0, access, visibility);
}

BOOL AttrItemData::HasStandardLevels() const
{
    return stdAccess != 0 || stdVisibility != 0;
}

BOOL AttrItemData::DiffersFromStandard() const
{
    return HasStandardLevels()
        && (defaultEntry.access != stdAccess || defaultEntry.visibility != stdVisibility);
}

void AttrItemData::SetEffectiveLevels(BYTE access, BYTE visibility)
{
    effAccess = access;
    effVisibility = visibility;
}

BOOL AttrItemData::IsUnrestricted() const
{
    return defaultEntry.access == 0 && defaultEntry.visibility == 0 && userEntries.empty();
}

BOOL AttrItemData::HasUserEntries() const
{
    return !userEntries.empty();
}

BOOL AttrItemData::HasOtherUsers(WORD user) const
{
    return std::any_of(userEntries.begin(), userEntries.end(),
                       [user](const UserAttrEntry& entry) { return entry.user != user; });
}

BOOL AttrItemData::RenumberUser(WORD from, WORD to)
{
    if (to == 0)
        return FALSE;
    for (UserAttrEntry& entry : userEntries)
    {
        if (entry.user == from)
            entry.user = to;
    }
    return TRUE;
}

void AttrItemData::CopyLevelsFrom(const AttrItemData& other)
{
    Reset();
    const size_t size = other.SaveToBuffer(nullptr);
    if (size == 0)
        return;
    // A folder record reads its 4-byte lock value after the levels, which a filter record's
    // form does not have: the spare zero bytes stand for it, so nothing is read past the end.
    std::vector<BYTE> buffer(size + sizeof(DWORD), 0);
    other.SaveToBuffer(buffer.data());
    LoadFromBuffer(buffer.data());
}

size_t AttrItemData::SaveToBuffer(BYTE* buffer) const
{
    const size_t size = kDefaultPartSize + kEntrySize * userEntries.size() + kEndMarkSize;
    if (buffer == nullptr)
        return size;

    BYTE* out = buffer;
    *out++ = defaultEntry.access;
    *out++ = defaultEntry.visibility;
    for (const UserAttrEntry& entry : userEntries)
    {
        *out++ = LOBYTE(entry.user);
        *out++ = HIBYTE(entry.user);
        *out++ = entry.access;
        *out++ = entry.visibility;
    }
    *out++ = 0;
    *out++ = 0;
    return size;
}

size_t AttrItemData::LoadFromBuffer(const BYTE* buffer)
{
    Reset();
    if (buffer == nullptr)
        return 0;

    const BYTE* in = buffer;
    defaultEntry.access = *in++;
    defaultEntry.visibility = *in++;
    for (;;)
    {
        const WORD user = MAKEWORD(in[0], in[1]);
        in += 2;
        if (user == 0)
            break;
        // Taken as they stand: the form comes from another record of this process.
        userEntries.emplace_back(user, in[0], in[1]);
        in += 2;
    }
    return static_cast<size_t>(in - buffer);
}

size_t AttrItemData::ToText(wchar_t* buffer, size_t size) const
{
    if (buffer != nullptr && size != 0)
        buffer[0] = L'\0';

    // Every part is counted at its real length, so the size reported always holds the text;
    // parts are appended where the text ends, cut to fit, the buffer always terminated.
    size_t length = 0;
    size_t written = 0;
    auto append = [&](const wchar_t* part, size_t partLength) {
        length += partLength;
        if (buffer == nullptr || size == 0)
            return;
        const size_t room = size - 1 - written;
        const size_t n = std::min(room, partLength);
        std::wmemcpy(buffer + written, part, n);
        written += n;
        buffer[written] = L'\0';
    };
    // The parts are made by hand: a formatted print per part costs more than the rest of a save.
    wchar_t part[32];
    size_t at = 0;
    auto decimal = [&](unsigned value) {
        wchar_t digits[10];
        size_t count = 0;
        do
        {
            digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count != 0)
            part[at++] = digits[--count];
    };
    decimal(defaultEntry.access);
    part[at++] = L',';
    decimal(defaultEntry.visibility);
    append(part, at);
    for (const UserAttrEntry& entry : userEntries)
    {
        at = 0;
        part[at++] = L';';
        decimal(entry.user);
        part[at++] = L':';
        decimal(entry.access);
        part[at++] = L',';
        decimal(entry.visibility);
        append(part, at);
    }
    return length + 1;
}

BOOL AttrItemData::FromText(const wchar_t* text)
{
    if (text == nullptr)
        return FALSE;

    LevelsBatch batch(*this);
    WORD user = 0;
    const wchar_t* field = text;
    for (;;)
    {
        const wchar_t* comma = std::wcschr(field, L',');
        if (comma == nullptr)
            return FALSE;
        BYTE access = 0;
        BYTE visibility = 0;
        if (!ParseLevelField(field, &access))
            return FALSE;
        const wchar_t* visibilityField = comma + 1;
        if (!ParseLevelField(visibilityField, &visibility))
            return FALSE;
        batch.Set(user, access, visibility);

        const wchar_t* semicolon = std::wcschr(visibilityField, L';');
        if (semicolon == nullptr || semicolon[1] == L'\0')
            return TRUE;

        const wchar_t* userField = semicolon + 1;
        const wchar_t* colon = std::wcschr(userField, L':');
        if (colon == nullptr)
            return FALSE;
        if (!ParseUserField(userField, colon, &user))
            return FALSE;
        field = colon + 1;
    }
}

AttrItemData::LevelsBatch::LevelsBatch(AttrItemData& record) : record_(record)
{
    for (size_t i = 0; i < record_.userEntries.size(); ++i)
        index_[record_.userEntries[i].user] = i;
}

AttrItemData::LevelsBatch::~LevelsBatch()
{
    // Removed entries were marked with user 0, which no entry has; they go in one pass.
    if (removed_ == 0)
        return;
    auto& entries = record_.userEntries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const UserAttrEntry& entry) { return entry.user == 0; }),
                  entries.end());
    if (entries.empty())
        entries.shrink_to_fit();
}

void AttrItemData::LevelsBatch::Set(WORD user, BYTE access, BYTE visibility)
{
    if (user == 0)
    {
        record_.SetLevels(0, access, visibility);
        return;
    }
    if (record_.maxAccess != 0 && access > record_.maxAccess)
        access = record_.maxAccess;
    if (record_.maxVisibility != 0 && visibility > record_.maxVisibility)
        visibility = record_.maxVisibility;
    const bool clearing = access == 0 && visibility == 0;
    auto& entries = record_.userEntries;
    const auto found = index_.find(user);
    if (found != index_.end())
    {
        UserAttrEntry& entry = entries[found->second];
        if (clearing)
        {
            entry.user = 0;
            ++removed_;
            index_.erase(found);
        }
        else
        {
            entry.access = access;
            entry.visibility = visibility;
        }
    }
    else if (!clearing)
    {
        index_[user] = entries.size();
        entries.emplace_back(user, access, visibility);
    }
}

void AttrItemData::FormatLevels(wchar_t* buffer, size_t size, BOOL always, BYTE access, BYTE visibility)
{
    bool visibilityShown = false;
    if (always || visibility != 0)
    {
        const UINT word = visibility <= 1 ? kWordVisible : visibility == 2 ? kWordEmpty : kWordHidden;
        AppendText(buffer, size, GetLangString(word, nullptr));
        visibilityShown = true;
    }
    if (!always && access == 0)
        return;
    if (visibilityShown)
    {
        AppendText(buffer, size, L", ");
        const UINT word = access <= 1 ? kWordFullAccessAfterComma
                        : access == 2 ? kWordReadOnlyAfterComma : kWordNoAccessAfterComma;
        AppendText(buffer, size, GetLangString(word, nullptr));
    }
    else
    {
        const UINT word = access <= 1 ? kWordFullAccess : access == 2 ? kWordReadOnly : kWordNoAccess;
        AppendText(buffer, size, GetLangString(word, nullptr));
    }
}

void AttrItemData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return;

    // The default entry's pair, then (id, pair) until an id of 0.
    BYTE access = 0;
    BYTE visibility = 0;
    WORD user = 0;
    ar >> access >> visibility >> user;
    SetLevels(0, access, visibility);
    LevelsBatch batch(*this);
    while (user != 0)
    {
        WORD next = 0;
        ar >> access >> visibility >> next;
        batch.Set(user, access, visibility);
        user = next;
    }
    if (GetLegacyArchiveVersion() >= kLegacyVersionExtendedRecords)
        ReadReserved(ar, reserved);
}
