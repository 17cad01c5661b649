#include "platform/core/ProtectionImage.h"

#include <cwchar>

QXP_DATA_HEADER::QXP_DATA_HEADER(UINT folderCount)
    : magic(kMagic), version(kVersion), count(folderCount), reserved{0, 0} {}

void QXP_FOLDER_ITEM::Init(UINT entryCount, UINT legacyLock) {
    count = entryCount;
    legacy = legacyLock;
}

namespace qx::core {

namespace {

constexpr size_t kHeaderSize = 24;
constexpr size_t kNameChars = 256;
constexpr size_t kEntryHeadSize = kNameChars * 2 + 2;
constexpr UINT kBlobMagic = 0x80001000;
constexpr UINT kBlobVersion = 0x1000;
constexpr WORD kBlobEnd = 0x159A;

// Little-endian reads at byte offsets the caller has checked.
UINT U32(const BYTE* p) {
    return static_cast<UINT>(p[0]) | static_cast<UINT>(p[1]) << 8 | static_cast<UINT>(p[2]) << 16 |
           static_cast<UINT>(p[3]) << 24;
}
WORD U16(const BYTE* p) {
    return static_cast<WORD>(p[0] | p[1] << 8);
}

// A zero-terminated UTF-16 text within chars characters at p; FALSE without a terminator.
bool ReadText(const BYTE* p, size_t chars, std::wstring* out) {
    std::wstring text;
    for (size_t i = 0; i < chars; ++i) {
        WORD c = U16(p + 2 * i);
        if (c == 0) {
            if (out)
                *out = text;
            return true;
        }
        text += static_cast<wchar_t>(c);
    }
    return false;
}

bool CheckPasswords(const BYTE* p, size_t size, UINT* folders) {
    *folders = 0;
    if (size == 0)
        return true;
    if (size < sizeof(QXP_DATA_HEADER) || U32(p) != QXP_DATA_HEADER::kMagic ||
        U32(p + 4) != QXP_DATA_HEADER::kVersion)
        return false;
    const UINT count = U32(p + 8);
    size_t pos = sizeof(QXP_DATA_HEADER);
    for (UINT i = 0; i < count; ++i) {
        if (size - pos < 8)
            return false;
        const UINT n = U32(p + pos);
        if (n > 0xFFFF)
            return false;
        const size_t itemSize = QXP_FOLDER_ITEM::SizeFor(n);
        if (size - pos < itemSize || !ReadText(p + pos + 8, 520, nullptr))
            return false;
        pos += itemSize;
    }
    // Only rounding may follow the last item.
    if (size - pos >= 8)
        return false;
    for (; pos < size; ++pos)
        if (p[pos])
            return false;
    *folders = count;
    return true;
}

bool CheckBlob(const BYTE* blob, size_t words) {
    if (words < 13 || U32(blob) != kBlobMagic || U32(blob + 4) != kBlobVersion)
        return false;
    size_t total = 12;
    for (int section = 4; section <= 8; ++section)
        total += U16(blob + 2 * section);
    const size_t t = U16(blob + 22);
    return U16(blob + 18) == 0 && U16(blob + 20) == 0 && t == total && t + 1 == words &&
           U16(blob + 2 * t) == kBlobEnd;
}

} // namespace

bool CheckProtectionImage(const BYTE* image, size_t size, ImageSummary* summary) {
    if (!image || size < kHeaderSize + 2)
        return false;
    const size_t optionsOffset = U32(image), optionsSize = U32(image + 4);
    const size_t passwordsOffset = U32(image + 8), passwordsSize = U32(image + 12);
    const size_t usersOffset = U32(image + 16);
    if (optionsOffset != kHeaderSize || optionsSize % 8 || passwordsSize % 8 || U32(image + 20) != 0)
        return false;
    if (passwordsOffset != optionsOffset + optionsSize || usersOffset != passwordsOffset + passwordsSize)
        return false;
    if (usersOffset > size - 2)
        return false;

    ImageSummary found;
    found.size = size;
    if (optionsSize < 2 || !ReadText(image + optionsOffset, optionsSize / 2, &found.options))
        return false;
    if (!CheckPasswords(image + passwordsOffset, passwordsSize, &found.folderCount))
        return false;

    size_t pos = usersOffset;
    bool defaultSeen = false;
    while (pos != size - 2) {
        if (defaultSeen || size - 2 - pos < kEntryHeadSize)
            return false;
        std::wstring name;
        if (!ReadText(image + pos, kNameChars, &name) || name.empty())
            return false;
        const size_t words = U16(image + pos + kNameChars * 2);
        pos += kEntryHeadSize;
        if ((size - 2 - pos) / 2 < words || !CheckBlob(image + pos, words))
            return false;
        pos += words * 2;
        ++found.userCount;
        defaultSeen = name == L"Default";
    }
    if (!defaultSeen || U16(image + size - 2) != 0)
        return false;
    if (summary)
        *summary = found;
    return true;
}

} // namespace qx::core
