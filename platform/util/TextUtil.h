// Character classes and small text edits the console's parsers and menus share.
#pragma once

#include <windows.h>

// The letters A to Z in either case; nothing else (no accented letters).
BOOL IsAlphaChar(wchar_t c);
// The digits 0 to 9 only.
BOOL IsNumChar(wchar_t c);

// Removes in place the access-key marks of a menu caption and the dots that end it:
// "Add a trusted &local user..." becomes "Add a trusted local user". A doubled "&&" stands for
// one ampersand and is kept as one.
void StrRemoveAmpAndDots(wchar_t* text);

// Copies text into out (size characters including the terminator), cut to fit; out is always
// terminated when size is above 0. TRUE when nothing was cut.
BOOL CopyText(wchar_t* out, size_t size, const wchar_t* text);
