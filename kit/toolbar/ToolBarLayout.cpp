#include "kit/toolbar/ToolBarLayout.h"

#include <cstring>

bool ReadToolBarResourceIds(const void* data, DWORD size, std::vector<WORD>* ids)
{
    ids->clear();
    constexpr DWORD header = 4 * sizeof(WORD);
    if (!data || size < header)
        return false;
    const auto* words = static_cast<const WORD*>(data);
    const DWORD count = words[3];
    if (size < header + count * sizeof(WORD))
        return false;
    for (DWORD i = 0; i < count; ++i) {
        if (words[4 + i] != kLayoutSeparator)
            ids->push_back(words[4 + i]);
    }
    return true;
}

std::vector<BYTE> EncodeLayout(const std::vector<WORD>& items)
{
    std::vector<WORD> stored = items.empty() ? std::vector<WORD>{kLayoutSeparator} : items;
    std::vector<BYTE> bytes;
    bytes.reserve(stored.size() * 2);
    for (WORD item : stored) {
        bytes.push_back(static_cast<BYTE>(item & 0xFF));
        bytes.push_back(static_cast<BYTE>(item >> 8));
    }
    return bytes;
}

bool DecodeLayout(const BYTE* data, DWORD size, std::vector<WORD>* items)
{
    items->clear();
    if (!data || size == 0 || (size & 1))
        return false;
    items->reserve(size / 2);
    for (DWORD i = 0; i < size; i += 2)
        items->push_back(static_cast<WORD>(data[i] | (data[i + 1] << 8)));
    return true;
}

std::vector<WORD> LayoutItems(const WORD* layout, int count)
{
    std::vector<WORD> items;
    if (!layout)
        return items;
    if (count > 0)
        return std::vector<WORD>(layout, layout + count);
    for (const WORD* item = layout; *item != kLayoutEnd; ++item)
        items.push_back(*item);
    return items;
}

void CopyCaptionPart(const wchar_t* entry, wchar_t* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    buffer[0] = 0;
    if (!entry)
        return;
    const wchar_t* part = entry;
    for (int skip = 0; skip < 2; ++skip) {
        part = std::wcschr(part, L'\n');
        if (!part)
            return;
        ++part;
    }
    const wchar_t* end = std::wcschr(part, L'\n');
    size_t length = end ? static_cast<size_t>(end - part) : std::wcslen(part);
    if (length > static_cast<size_t>(size - 1))
        length = static_cast<size_t>(size - 1);
    std::wmemcpy(buffer, part, length);
    buffer[length] = 0;
}
