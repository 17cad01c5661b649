// Numbers as decimal text, without a formatted print: the tree's attributes take one per element.
#pragma once

#include <cstddef>

namespace qx::core {

// Room for the 20 digits of the largest number, a sign and the zero.
constexpr size_t kDecimalTextSize = 24;

// The digits of the number, written backwards from the end of the buffer; returns the first.
wchar_t* FormatDecimal(unsigned long long value, bool negative, wchar_t (&buffer)[kDecimalTextSize]);

} // namespace qx::core
