#pragma once
#include <windows.h>
#include <memory>
#include "app/records/AttrItemData.h"
#include "app/records/FolderPasswordList.h"

// The record of a folder-tree item (the computer, a drive, network node, folder or file):
// its levels, its names and, for a protected folder, its passwords.
class FolderItemData : public AttrItemData
{
public:
    static constexpr size_t kNameSize = 260;  // 259 characters and the terminating zero
    static constexpr size_t kMinReservedSize = 8;

    // Null names give empty ones; longer names are cut to 259 characters.
    FolderItemData(const wchar_t* longName, const wchar_t* alternativeName);
    ~FolderItemData() override;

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

    const wchar_t* GetName() const { return name; }
    const wchar_t* GetAltName() const { return altName; }
    // The alternative name becomes the path's short name.
    void UpdateAltName(const wchar_t* path);

    BOOL HasPasswords() const { return passwords != nullptr; }
    // Deletes the password list and the legacy lock value.
    void ClearPasswords();

    void SetDriveType(DWORD type);
    void SetKind(DWORD kind);
    void SetTemporary(BOOL temporary);

    wchar_t name[kNameSize];
    wchar_t altName[kNameSize];
    DWORD legacyLock = 0;  // non-zero while locked by a password of the old form
    Reserved reserved2;
    // The folder has passwords while the list exists, even an empty one.
    std::unique_ptr<FolderPasswordList> passwords;
};
