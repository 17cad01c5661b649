#include "kit/helpers/PathSeparators.h"

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

}  // namespace

int FindLastSlash(const CString& path)
{
    const int backslash = path.ReverseFind(L'\\');
    return backslash >= 0 ? backslash : path.ReverseFind(L'/');
}

void CutPathToFolder(CString& path)
{
    if (path.IsEmpty())
        return;
    const int separator = FindLastSlash(path);
    if (separator < 0)
        path.Empty();
    else
        path = path.Left(separator);
}

void AddTrailingSlash(CString& path)
{
    if (path.IsEmpty() || IsSeparator(path[path.GetLength() - 1]))
        return;
    path += L"\\";
}

void RemoveTrailingSlash(CString& path)
{
    const int length = path.GetLength();
    if (length == 0 || !IsSeparator(path[length - 1]))
        return;
    if (length >= 2 && path[length - 2] == L':')
        return;
    path = path.Left(length - 1);
}
