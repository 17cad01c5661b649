#pragma once
#include <windows.h>
#include <memory>
#include "app/records/FolderPasswordEntry.h"

// The passwords of one folder, in the order they were added; entry 0 is the folder's first
// password. The array grows one entry at a time and never shrinks; the entries past the
// count are blank (all zero).
//
// An index outside an operation's range throws std::out_of_range: a wrong call is stopped
// before it can write outside the array.
class FolderPasswordList
{
public:
    // The most entries one folder can carry into the protection image, whose folder record
    // (1048 bytes and 36 per entry) has its size counted in 32 bits.
    static constexpr UINT kMaxEntries = (0xFFFFFFFFu - 1048u - 20u) / 36u;

    FolderPasswordList();
    ~FolderPasswordList();
    FolderPasswordList(const FolderPasswordList&) = delete;
    FolderPasswordList& operator=(const FolderPasswordList&) = delete;

    UINT GetCount() const { return count; }
    UINT GetCapacity() const { return capacity; }

    // Index 0 to count; at count, the blank entry past the last one (not counted).
    FolderPasswordEntry& GetEntry(UINT index);
    // Index 0 to count; at count, appends. Stores the text with its computed hash.
    void SetEntry(UINT index, const wchar_t* text, DWORD flags);
    // As SetEntry, with the hash given rather than computed (the text may be empty).
    void SetEntryWithHash(UINT index, DWORD flags, const BYTE* hash, const wchar_t* text);
    // Index below count; the later entries move down, the capacity stays.
    void RemoveEntry(UINT index);
    void Reserve(UINT n);
    // Entry 0 becomes an empty password for any local user.
    void InitFirstEntry();
    UINT CountNetworkEntries() const;

private:
    // Checks an index of 0 to count and makes room for an entry at count.
    FolderPasswordEntry& SlotForWrite(UINT index, bool append);

    UINT capacity = 0;
    UINT count = 0;
    std::unique_ptr<FolderPasswordEntry[]> entries;
};
