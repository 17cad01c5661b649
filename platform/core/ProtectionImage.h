// The protection image as the driver reads it: the layout of its parts that the core library
// defines, and the check the core library makes before it applies an image.
//
//   0    24 bytes   header: options offset (24), options size, passwords offset, passwords
//                   size, users offset, 0; the sizes are multiples of 8
//   24   options    the options text (UTF-16, zero-terminated, zero-padded)
//        passwords  QXP_DATA_HEADER, then one QXP_FOLDER_ITEM per protected folder
//        users      user entries (256-character name, u16 blob length, blob); the last one is
//                   "Default"; then one 0 word that ends the file
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#pragma pack(push, 1)

// The folder-password data's header.
struct QXP_DATA_HEADER {
    explicit QXP_DATA_HEADER(UINT folderCount = 0);

    static constexpr UINT kMagic = 0x44505851;  // "QXPD"
    static constexpr UINT kVersion = 1;

    UINT magic;
    UINT version;
    UINT count;        // number of QXP_FOLDER_ITEM records that follow
    UINT reserved[2];
};
static_assert(sizeof(QXP_DATA_HEADER) == 20);

struct QXP_FOLDER_ENTRY {
    UINT flags;
    BYTE hash[32];
};

// One protected folder: its entries follow the key, at least one slot even when n is 0.
struct QXP_FOLDER_ITEM {
    void Init(UINT entryCount, UINT legacyLock);
    static size_t SizeFor(UINT entryCount) { return 1048 + 36 * (entryCount ? entryCount : 1); }

    UINT count;
    UINT legacy;
    wchar_t key[520];
    QXP_FOLDER_ENTRY entries[1];
};
static_assert(sizeof(QXP_FOLDER_ITEM) == 1084);

#pragma pack(pop)

namespace qx::core {

// What a well-formed image holds.
struct ImageSummary {
    size_t size = 0;
    std::wstring options;   // the options text
    UINT folderCount = 0;   // folders with passwords
    UINT userCount = 0;     // user entries, the default entry included
};

// TRUE when the image keeps to its layout: every offset and length inside the image, every text
// terminated where it must be, every blob with its header, lengths and end mark, the default
// entry last and the closing word at the very end. summary receives what it holds.
bool CheckProtectionImage(const BYTE* image, size_t size, ImageSummary* summary);

} // namespace qx::core
