#pragma once
#include <windows.h>
#include <cstddef>

// Copies at most n characters of the source, cut to fit the destination and always
// terminated. Always TRUE.
BOOL CopyStringN(wchar_t* destination, size_t destinationSize, const wchar_t* source, size_t n);
