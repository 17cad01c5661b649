#include "app/records/FolderPasswordList.h"

#include <stdexcept>

FolderPasswordList::FolderPasswordList() = default;

FolderPasswordList::~FolderPasswordList() = default;

FolderPasswordEntry& FolderPasswordList::SlotForWrite(UINT index, bool append)
{
    if (index > count)
        throw std::out_of_range("folder password index past the end of the list");
    if (index == count)
    {
        Reserve(count + 1);
        if (append)
            ++count;
    }
    return entries[index];
}

FolderPasswordEntry& FolderPasswordList::GetEntry(UINT index)
{
    return SlotForWrite(index, false);
}

void FolderPasswordList::SetEntry(UINT index, const wchar_t* text, DWORD flags)
{
    FolderPasswordEntry& entry = SlotForWrite(index, true);
    entry.SetPassword(text);
    entry.flags = flags;
}

void FolderPasswordList::SetEntryWithHash(UINT index, DWORD flags, const BYTE* hash, const wchar_t* text)
{
    FolderPasswordEntry& entry = SlotForWrite(index, true);
    entry.SetText(text);
    entry.SetHash(hash);
    entry.flags = flags;
}

void FolderPasswordList::RemoveEntry(UINT index)
{
    if (index >= count)
        throw std::out_of_range("folder password index past the end of the list");
    for (UINT i = index; i + 1 < count; ++i)
        entries[i] = entries[i + 1];
    entries[count - 1].Clear();
    --count;
}

void FolderPasswordList::Reserve(UINT n)
{
    if (capacity >= n)
        return;
    // New entries start cleared; the ones in use are copied over and the old array's are
    // wiped by their destructors.
    auto grown = std::make_unique<FolderPasswordEntry[]>(n);
    for (UINT i = 0; i < count; ++i)
        grown[i] = entries[i];
    entries = std::move(grown);
    capacity = n;
}

void FolderPasswordList::InitFirstEntry()
{
    SetEntry(0, L"", FolderPasswordEntry::kAnyLocalUser);
}

UINT FolderPasswordList::CountNetworkEntries() const
{
    UINT n = 0;
    for (UINT i = 0; i < count; ++i)
    {
        if (entries[i].flags & FolderPasswordEntry::kAnyNetworkUser)
            ++n;
    }
    return n;
}
