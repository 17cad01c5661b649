// The list form of the product's own locations: zero-terminated paths one after the other,
// ended by one more zero, counted in characters with every zero.
#pragma once

#include <windows.h>

// Adds one path with its zero to *total and, when *cursor is not null, writes it there and
// moves the cursor past it. An empty path is left out (its lone zero would end the list); FALSE
// then.
BOOL AppendLocationPath(wchar_t** cursor, DWORD* total, const wchar_t* path);
// The list's closing zero.
void EndLocationList(wchar_t** cursor, DWORD* total);
