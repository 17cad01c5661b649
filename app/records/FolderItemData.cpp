#include "app/records/FolderItemData.h"

#include <strsafe.h>
#include <cstring>
#include "app/records/LegacyArchiveVersion.h"
#include "kit/helpers/ReservedArchive.h"
#include "platform/classlib/Archive.h"
#include "platform/core/Folders.h"

namespace {

void CopyName(wchar_t* field, const wchar_t* text)
{
    field[0] = L'\0';
    if (text != nullptr)
        ::StringCchCopyW(field, FolderItemData::kNameSize, text);  // cut to fit
}

}  // namespace

FolderItemData::FolderItemData(const wchar_t* longName, const wchar_t* alternativeName)
{
    CopyName(name, longName);
    CopyName(altName, alternativeName);
    reserved2.Alloc(kMinReservedSize);
    effAccess = 1;
    effVisibility = 1;
}

FolderItemData::~FolderItemData()
{
    ClearPasswords();
    reserved2.Reset();
}

BOOL FolderItemData::IsTreeItem() const
{
    return TRUE;
}

BOOL FolderItemData::IsFile() const
{
    return GetKind() == kKindFile;
}

void FolderItemData::ResetUser(WORD user)
{
    AttrItemData::ResetUser(user);
}

void FolderItemData::Reset()
{
    AttrItemData::Reset();
    ClearPasswords();
}

void FolderItemData::ResetLevels()
{
    AttrItemData::Reset();
}

void FolderItemData::ClearPasswords()
{
    passwords.reset();
    legacyLock = 0;
}

void FolderItemData::UpdateAltName(const wchar_t* path)
{
    GetAltFileName(altName, static_cast<int>(kNameSize), path);
}

void FolderItemData::SetDriveType(DWORD type)
{
    flags = (flags & ~kDriveTypeMask) | (type & kDriveTypeMask);
}

void FolderItemData::SetKind(DWORD kind)
{
    flags = (flags & ~kKindMask) | (kind & kKindMask);
}

void FolderItemData::SetTemporary(BOOL temporary)
{
    if (temporary)
        flags |= kTemporary;
    else
        flags &= ~kTemporary;
}

size_t FolderItemData::SaveToBuffer(BYTE* buffer) const
{
    const size_t size = AttrItemData::SaveToBuffer(buffer);
    if (buffer != nullptr)
        std::memcpy(buffer + size, &legacyLock, sizeof(legacyLock));
    return size + sizeof(legacyLock);
}

size_t FolderItemData::LoadFromBuffer(const BYTE* buffer)
{
    const size_t size = AttrItemData::LoadFromBuffer(buffer);  // resets: passwords go too
    if (buffer == nullptr)
        return size;
    std::memcpy(&legacyLock, buffer + size, sizeof(legacyLock));
    return size + sizeof(legacyLock);
}

void FolderItemData::Serialize(CArchive& ar)
{
    AttrItemData::Serialize(ar);
    if (ar.IsStoring() || GetLegacyArchiveVersion() < kLegacyVersionExtendedRecords)
        return;

    ar >> legacyLock;
    ReadReserved(ar, reserved2);
    if (reserved2.size() < kMinReservedSize)
    {
        // Older writers stored a shorter block; keep what they stored, zero the rest.
        Reserved stored = reserved2;
        reserved2.Alloc(kMinReservedSize);
        if (!stored.empty())
            std::memcpy(reserved2.data(), stored.data(), stored.size());
    }
}
