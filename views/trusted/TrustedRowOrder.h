// The order of the trusted list, window-free: every user row before every program row, each
// kind in ascending order of its names compared ignoring case, no two rows of one kind with
// names equal ignoring case. The view keeps that order through every change, so the rows can
// be searched by halving.
#pragma once
#include <windows.h>

struct TrustedListRow;

// The rows as the view has them, in display order.
class TrustedRowSource
{
public:
    virtual ~TrustedRowSource() = default;
    virtual int RowCount() const = 0;
    virtual const TrustedListRow* RowAt(int index) const = 0;
};

// <0, 0, >0 as a is before, equal to or after b, ignoring case.
int CompareTrustedNames(const wchar_t* a, const wchar_t* b);

// Index of the row of that kind whose name equals name ignoring case; -1 when none.
int FindTrustedEntry(const TrustedRowSource& rows, const wchar_t* name, BOOL isUser);
// Where a new row of that kind goes: the first row of its kind whose name is after name, else,
// for a user, the first program row; -1 to append.
int FindTrustedInsertPos(const TrustedRowSource& rows, const wchar_t* name, BOOL isUser);
