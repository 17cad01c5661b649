#pragma once
#include <windows.h>
#include <string>

// How the folder tree compares names: the letters A to Z match their lower-case forms, every
// other character compares by its code. The same rule decides where an item goes and whether an
// item is there, so a lookup never misses a sibling that an insertion placed.
int CompareTreeNames(const wchar_t* a, const wchar_t* b);
inline BOOL TreeNamesEqual(const wchar_t* a, const wchar_t* b)
{
    return CompareTreeNames(a, b) == 0;
}
// The form of a name under which equal names (as above) are one key.
std::wstring TreeNameKey(const wchar_t* name);
