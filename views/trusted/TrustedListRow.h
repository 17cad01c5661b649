// The item data of one row of the trusted list: a trusted user (an account name) or a trusted
// program (a path or a path mask). The row owns it; the view frees it when the list reports the
// row deleted.
#pragma once
#include <windows.h>

constexpr int kTrustedKindProgram = 0;
constexpr int kTrustedKindUser = 1;

// Longest name a row keeps, without the terminator.
constexpr int kTrustedNameMax = 259;

struct TrustedListRow
{
    int kind = kTrustedKindProgram;
    wchar_t name[kTrustedNameMax + 1] = {};
};

// A new row, the name cut at kTrustedNameMax characters.
TrustedListRow* NewTrustedListRow(int kind, const wchar_t* name);
