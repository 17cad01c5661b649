#pragma once
#include <windows.h>
#include <memory>
#include "app/records/AttrItemData.h"
#include "app/records/FolderPasswordList.h"
#include "app/records/RecordName.h"

// The record of a folder-tree item (the computer, a drive, network node, folder or file):
// its levels, its names and, for a protected folder, its passwords.
class FolderItemData : public AttrItemData
{
public:
    static constexpr size_t kNameSize = 260;  // a buffer for a name: 259 characters and the terminating zero
    static constexpr size_t kMaxNameLength = kNameSize - 1;
    static constexpr size_t kMinReservedSize = 8;

    // Null names give empty ones; longer names are cut to 259 characters.
    FolderItemData(const wchar_t* longName, const wchar_t* alternativeName);
    ~FolderItemData() override;
    // Records live in the records' memory (RecordMemory.h).
    static void* operator new(size_t size);
    static void operator delete(void* block);

    BOOL IsTreeItem() const override;
    void ResetUser(WORD user) override;
    // Clears the levels and the passwords.
    void Reset() override;
    // The base byte form followed by the 4-byte legacy lock value.
    size_t SaveToBuffer(BYTE* buffer) const override;
    size_t LoadFromBuffer(const BYTE* buffer) override;
    void Serialize(CArchive& ar) override;
    BOOL IsFile() const override;

    // Clears the levels and keeps the passwords.
    void ResetLevels();

    // The long name and the alternative name (the short name when it differs, for a drive the
    // device its letter maps to); never null, empty when there is none.
    const wchar_t* GetName() const { return name_.Get(); }
    const wchar_t* GetAltName() const { return altName_.Get(); }
    // Null gives an empty name; longer names are cut to 259 characters.
    void SetName(const wchar_t* text) { name_.Set(text, kMaxNameLength); }
    void SetAltName(const wchar_t* text) { altName_.Set(text, kMaxNameLength); }
    // The alternative name becomes the path's short name.
    void UpdateAltName(const wchar_t* path);

    BOOL HasPasswords() const { return passwords != nullptr; }
    // Deletes the password list and the legacy lock value.
    void ClearPasswords();

    void SetDriveType(DWORD type);
    void SetKind(DWORD kind);
    void SetTemporary(BOOL temporary);

    DWORD legacyLock = 0;  // non-zero while locked by a password of the old form
    Reserved reserved2;
    // The folder has passwords while the list exists, even an empty one.
    std::unique_ptr<FolderPasswordList> passwords;

private:
    // Each in storage of its own length: most names are short and most alternative names empty.
    RecordName name_;
    RecordName altName_;
};
