#include "app/records/FolderItemData.h"
#include "app/records/RecordMemory.h"

#include <cstring>
#include "app/records/LegacyArchiveVersion.h"
#include "kit/helpers/ReservedArchive.h"
#include "platform/classlib/Archive.h"
#include "platform/core/Folders.h"

FolderItemData::FolderItemData(const wchar_t* longName, const wchar_t* alternativeName)
    : name_(longName, kMaxNameLength), altName_(alternativeName, kMaxNameLength)
{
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
    wchar_t shortName[kNameSize];
    GetAltFileName(shortName, static_cast<int>(kNameSize), path);
    SetAltName(shortName);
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

void* FolderItemData::operator new(size_t size)
{
    return RecordMemory::Allocate(size);
}

void FolderItemData::operator delete(void* block)
{
    RecordMemory::Free(block);
}
