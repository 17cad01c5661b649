// The item data of one row of the trusted list: a trusted user (an account name) or a trusted
// program (a path or a path mask). The row owns it; the view frees it when the list reports the
// row deleted.
#pragma once
#include <windows.h>

constexpr int kTrustedKindProgram = 0;
constexpr int kTrustedKindUser = 1;

#include <string>

// Longest name the line editor takes, without the terminator.
constexpr int kTrustedNameMax = 259;

struct TrustedListRow
{
    int kind = kTrustedKindProgram;
    // Whole, however long: the main frame's lists, and through them the protection file and the
    // protection image, are rewritten from the rows, and a cut name trusts another account or
    // program.
    std::wstring name;
};

TrustedListRow* NewTrustedListRow(int kind, const wchar_t* name);
