// Bytes as hexadecimal text and back: two digits per byte, upper-case when written, either case
// when read.
#pragma once

#include <windows.h>

// Writes two digits for each byte into out, which holds size characters including the
// terminating zero; only whole bytes that fit are written. out is always terminated when size is
// above 0. Returns the number of bytes written out.
int BinToHex(wchar_t* out, int size, const void* bytes, int count);

// Reads pairs of digits from text into at most maximum bytes, stopping at the end of the text, at
// the first character that is not a digit, or at a lone last digit. Returns the number of bytes
// converted; nothing is ever written past maximum.
int HexToBin(void* out, int maximum, const wchar_t* text);
