#pragma once
#include "platform/core/Reserved.h"

class CArchive;

// The archive form of a reserved block: a 32-bit little-endian byte count, then the bytes.
void WriteReserved(CArchive& ar, const Reserved& block);
// Empties the block, then reads it. A count larger than what the archive still holds ends
// in the archive's end-of-file exception, before the block is allocated.
void ReadReserved(CArchive& ar, Reserved& block);
