// The fixed upper-casing table of the driver's name comparison (see UppercaseTable.cpp).
#pragma once

#include <cstddef>

namespace qx::util {

struct UpperPair
{
    wchar_t lower;
    wchar_t upper;
};

// Sorted by lower; ASCII is not in the table (a to z are handled directly).
extern const UpperPair kUpperPairs[];
extern const size_t kUpperPairCount;

} // namespace qx::util
