// The console's custom font record (a LOGFONTW the options keep) and its registry form.
#pragma once

#include <windows.h>

class RegKey;

// A new, zeroed font record; free it with RegDelLogFont.
LOGFONTW* RegNewLogFont();
// Frees a font record and clears the pointer; a null pointer is left alone.
void RegDelLogFont(LOGFONTW*& font);

// The record as a binary value of a key.
BOOL RegReadLogFont(const RegKey& key, const wchar_t* name, LOGFONTW* font);
BOOL RegWriteLogFont(RegKey& key, const wchar_t* name, const LOGFONTW* font);
