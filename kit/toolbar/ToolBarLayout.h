// Window-free pieces of the customisable toolbar: the toolbar resource's command ids, the stored
// layout's bytes and the caption part of a command's string entry.
#pragma once
#include <windows.h>

#include <vector>

// A layout item that makes a separator; any other item is a command id.
constexpr WORD kLayoutSeparator = 0;
// Ends a layout given without a count; not part of it.
constexpr WORD kLayoutEnd = 0xFFFF;

// The non-zero command ids of a toolbar resource (WORD version, width, height, item count, then
// the items), in resource order. False when the data is shorter than its header or than the item
// count says: such a resource is refused rather than read past its end.
bool ReadToolBarResourceIds(const void* data, DWORD size, std::vector<WORD>* ids);

// The stored layout's bytes: the items in little-endian order, 2 bytes each, no count and no
// terminator; a bar without buttons is the single item 0.
std::vector<BYTE> EncodeLayout(const std::vector<WORD>& items);
// False for a value whose size is 0 or odd.
bool DecodeLayout(const BYTE* data, DWORD size, std::vector<WORD>* items);

// Items of a layout given with a count, or, with a count of 0, up to the first kLayoutEnd.
std::vector<WORD> LayoutItems(const WORD* layout, int count);

// The third "\n"-separated part of a string entry (empty when missing), copied into a buffer of
// size characters that always ends with 0. Nothing is written when size is 0 or less.
void CopyCaptionPart(const wchar_t* entry, wchar_t* buffer, int size);
