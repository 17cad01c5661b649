#include "views/trusted/TrustedRowOrder.h"

#include <cwchar>
#include "views/trusted/TrustedListRow.h"

TrustedListRow* NewTrustedListRow(int kind, const wchar_t* name)
{
    auto* row = new TrustedListRow;
    row->kind = kind;
    if (name != nullptr)
        row->name = name;
    return row;
}

int CompareTrustedNames(const wchar_t* a, const wchar_t* b)
{
    // Ordinal, so the order does not change with the user's locale and matches the upper-cased
    // names the protection image carries.
    const int result = ::CompareStringOrdinal(a, -1, b, -1, TRUE);
    return result == 0 ? 0 : result - CSTR_EQUAL;
}

namespace {

int KindOf(const TrustedListRow* row)
{
    return row != nullptr ? row->kind : kTrustedKindProgram;
}

// The rows of the kind: [first, last).
void KindRange(const TrustedRowSource& rows, BOOL isUser, int& first, int& last)
{
    // The first program row, by halving: the user rows come first.
    int low = 0;
    int high = rows.RowCount();
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        if (KindOf(rows.RowAt(middle)) == kTrustedKindUser)
            low = middle + 1;
        else
            high = middle;
    }
    first = isUser ? 0 : low;
    last = isUser ? low : rows.RowCount();
}

const wchar_t* NameOf(const TrustedRowSource& rows, int index)
{
    const TrustedListRow* row = rows.RowAt(index);
    return row != nullptr ? row->name.c_str() : L"";
}

}  // namespace

int FindTrustedEntry(const TrustedRowSource& rows, const wchar_t* name, BOOL isUser)
{
    int low = 0;
    int high = 0;
    KindRange(rows, isUser, low, high);
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        const int order = CompareTrustedNames(NameOf(rows, middle), name);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return -1;
}

int FindTrustedInsertPos(const TrustedRowSource& rows, const wchar_t* name, BOOL isUser)
{
    int low = 0;
    int high = 0;
    KindRange(rows, isUser, low, high);
    // The first row of the kind whose name is after name; for a user the range ends at the
    // first program row.
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        if (CompareTrustedNames(NameOf(rows, middle), name) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low < rows.RowCount() ? low : -1;
}
