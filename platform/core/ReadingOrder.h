// Texts that read left to right by nature (a path, a mask, an account name, a number) inside a
// window laid out right to left. Read in the line's right-to-left order, "C:\Data*" would show its
// wildcard in front and read as another rule, and a path with a Hebrew or Arabic folder name in it
// would come apart at its separators. Such a text is shown as an embedded left-to-right run.
#pragma once

#include <windows.h>

#include <string>

namespace qx::core {

// The marks that open and close an embedded left-to-right run. The isolate marks (U+2066,
// U+2069) would be the modern choice, but Wine's list view draws them as boxes.
inline constexpr wchar_t kLeftToRightEmbedding = L'\u202A';
inline constexpr wchar_t kPopDirectionalFormatting = L'\u202C';

// True for a window laid out, or reading, right to left.
bool ReadsRightToLeft(HWND window);

// What the window shows for such a text: in a right-to-left window, a text that is not empty
// between the two marks; elsewhere the text itself.
std::wstring LeftToRightShown(HWND window, const std::wstring& text);

// The text given to LeftToRightShown for the same window, from what that window shows: the two
// marks it added are taken off and nothing else, so that a text read back is stored as it was.
std::wstring LeftToRightStored(HWND window, const std::wstring& shown);

// An edit box, or a combo box's edit, for such a text: laid out and reading left to right
// whatever its parent's layout. Nothing for a null window.
void KeepLeftToRight(HWND control);

} // namespace qx::core
