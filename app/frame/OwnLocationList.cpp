#include "app/frame/OwnLocationList.h"

#include <cwchar>

BOOL AppendLocationPath(wchar_t** cursor, DWORD* total, const wchar_t* path)
{
    if (path == nullptr || path[0] == L'\0')
        return FALSE;
    const size_t length = std::wcslen(path) + 1;
    if (*cursor != nullptr) {
        std::wmemcpy(*cursor, path, length);
        *cursor += length;
    }
    *total += static_cast<DWORD>(length);
    return TRUE;
}

void EndLocationList(wchar_t** cursor, DWORD* total)
{
    if (*cursor != nullptr)
        *(*cursor)++ = L'\0';
    ++*total;
}
