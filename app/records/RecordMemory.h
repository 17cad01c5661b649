#pragma once
#include <cstddef>
#include <cstdint>

// The memory of the folder records and their names. It comes from the process heap, which the
// parsed protection file's document uses too: when a reload lets the old tree go before the new
// file is parsed, what the records give back serves the parse, instead of staying with the C
// runtime's own heap while the parse asks the system for more.
namespace RecordMemory
{
// Throws std::bad_alloc when the heap has nothing left.
void* Allocate(std::size_t bytes);
// Null does nothing.
void Free(void* block);
// The bytes this thread has asked for so far: what the records of a load take, for the
// allocation counts that the counters of operator new do not see.
std::uint64_t BytesTakenOnThisThread();
}
