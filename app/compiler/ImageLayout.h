// The protection image's container: the header, the user entries and the user blobs, with the
// limits its 16-bit and fixed-size fields set. The sections inside a blob are built elsewhere
// (the folder tree view, the filters view, TrustedSections.h); the options text and the
// folder-password data's records are the core library's.
//
//   0                24 bytes     ProtectionImageHeader
//   24               options      the options text, zero-padded to a multiple of 8 bytes
//   passwordsOffset  passwords    the folder-password data, zero-padded to a multiple of 8
//   usersOffset      entries      per user: 256-character name, u16 blob length, blob
//   end - 2          2            0: no more entries
#pragma once
#include <windows.h>

#include <cstddef>

#pragma pack(push, 1)
struct ProtectionImageHeader
{
    UINT optionsOffset;
    UINT optionsSize;
    UINT passwordsOffset;
    UINT passwordsSize;
    UINT usersOffset;
    UINT reserved;
};
#pragma pack(pop)
static_assert(sizeof(ProtectionImageHeader) == 24);

inline constexpr size_t kImageHeaderSize = sizeof(ProtectionImageHeader);

// A user entry: the name field, then the blob's length in words, then the blob.
inline constexpr size_t kEntryNameChars = 256;
inline constexpr size_t kEntryHeadSize = kEntryNameChars * 2 + 2;

// The 12 words ahead of a blob's sections, and the word after them.
inline constexpr UINT kBlobMagic = 0x80001000;
inline constexpr UINT kBlobVersion = 0x1000;
inline constexpr size_t kBlobHeaderWords = 12;
inline constexpr WORD kBlobEndMark = 0x159A;

// Every section length, and a blob's length, is one 16-bit word.
inline constexpr size_t kMaxImageWords = 0xFFFF;

// The longest text the driver takes from a section without its terminating zero: a folder path
// of the hidden-path and restricted-item lists, a trusted program's device path, a filter token.
// The driver reads each into a buffer of MAX_PATH characters; a text that does not fit is never
// cut, since a cut path names another place: the compile refuses it.
inline constexpr size_t kMaxImagePathChars = MAX_PATH - 1;
// The longest name of a user entry: its field keeps a terminating zero.
inline constexpr size_t kMaxEntryNameChars = kEntryNameChars - 1;

inline constexpr UINT RoundUpTo8(UINT value)
{
    return (value + 7u) & ~7u;
}
