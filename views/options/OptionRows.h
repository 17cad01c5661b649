// The rows of the options view, window-free: which protection option bit each row shows, its
// label, and the text a row shows with its link.
#pragma once
#include <windows.h>

#include <string>

struct OptionRowDef
{
    DWORD bit;
    UINT label;   // UI string, shown without its "&"
};

// The fifteen rows in display order.
extern const OptionRowDef kOptionRows[15];

// Every bit that has a row.
DWORD OptionRowMask();

// The option bits after a save from the rows: the rows' bits (rowBits, within rowMask) in place
// of the old ones, every bit without a row kept as it was.
constexpr DWORD MergeOptionRowBits(DWORD oldBits, DWORD rowMask, DWORD rowBits)
{
    return (oldBits & ~rowMask) | (rowBits & rowMask);
}

// What a row's link shows.
struct OptionRowValues
{
    std::wstring hotKeyName;   // empty for no hot key
    int purgeHours = 0;
};

// The row's text: its label without "&", and for the four rows with a link the link's markup.
// Texts from the language table; at most 259 characters.
std::wstring OptionRowText(DWORD bit, const OptionRowValues& values);

// A UI string without its access-key marks ("&&" stays one "&").
std::wstring LabelWithoutAmpersand(UINT id);
