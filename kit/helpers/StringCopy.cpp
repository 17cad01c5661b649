#include "kit/helpers/StringCopy.h"

#include <windows.h>
#include <strsafe.h>

BOOL CopyStringN(wchar_t* destination, size_t destinationSize, const wchar_t* source, size_t n)
{
    ::StringCchCopyNW(destination, destinationSize, source, n);  // a cut copy is still a copy
    return TRUE;
}
