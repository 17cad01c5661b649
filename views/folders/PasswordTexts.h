// The form in which a folder password's text is kept in the protection file: its first 64
// characters in a 128-byte block, zero-padded, enciphered under the key for password texts with
// the first 16 bytes of the password's hash as the initial vector.
#pragma once
#include <windows.h>

constexpr int kPasswordTextBlockSize = 128;
constexpr int kPasswordTextKeySize = 32;

// FALSE, with the block wiped, when the key is all zero (a known key would keep the text
// readable to anyone) or the cipher fails; then no text is to be stored.
BOOL SealPasswordText(const wchar_t* text, const BYTE* hash, const BYTE* key, BYTE* block);
// The text of a sealed block into text (65 characters); empty when the key is all zero or the
// block cannot be deciphered.
void OpenPasswordText(const BYTE* block, const BYTE* hash, const BYTE* key, wchar_t* text);
