// The legacy lock value of a folder: the mark that a folder is locked by a password of the old
// form. It is derived from the password through the folder-password hash, so the stored value
// does not give the password away.
#pragma once

#include <windows.h>

struct DlgPW {
    // The fixed value the console passes as both seed and variant.
    static constexpr WORD kProductSeed = 0x1234;
    // A non-zero value for a password text; seed and variant are the product's fixed values.
    static UINT Encode_New(const wchar_t* text, WORD seed, WORD variant);
};
