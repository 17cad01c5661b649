#pragma once
#include <windows.h>

// One password of a protected folder: who may use it and how (flags), the hash of its text,
// and the text itself when it is known (empty when only the hash could be read).
struct FolderPasswordEntry
{
    // Bits of flags.
    static constexpr DWORD kAnyLocalUser = 0x01;
    static constexpr DWORD kAnyNetworkUser = 0x02;
    static constexpr DWORD kReadOnly = 0x04;            // clear: full access
    static constexpr DWORD kNoNotification = 0x10;
    static constexpr DWORD kRelockOnExplorerClose = 0x20;
    static constexpr DWORD kRelockOnScreenLock = 0x40;
    static constexpr DWORD kClearExplorerHistory = 0x80;

    static constexpr size_t kHashSize = 32;
    // The hash as the protection file writes it: two hexadecimal digits a byte.
    static constexpr int kHashDigits = 2 * kHashSize;
    static constexpr size_t kMaxTextLength = 64;

    DWORD flags;
    BYTE hash[kHashSize];
    wchar_t text[kMaxTextLength + 1];

    FolderPasswordEntry();
    ~FolderPasswordEntry();
    FolderPasswordEntry(const FolderPasswordEntry&) = default;
    FolderPasswordEntry& operator=(const FolderPasswordEntry&) = default;

    // Flags 0, hash and text wiped.
    void Clear();
    // Stores at most 64 characters of the text, the rest of the field zero.
    void SetText(const wchar_t* newText);
    void SetHash(const BYTE* newHash);
    // Stores the text and the hash computed from what was stored.
    void SetPassword(const wchar_t* newText);

    DWORD GetFlags() const { return flags; }
    const BYTE* GetHash() const { return hash; }
    const wchar_t* GetText() const { return text; }
};
