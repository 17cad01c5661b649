#include "app/records/RecordMemory.h"

#include <windows.h>

#include <new>

namespace
{
thread_local std::uint64_t t_bytesTaken = 0;
}

void* RecordMemory::Allocate(std::size_t bytes)
{
    void* block = ::HeapAlloc(::GetProcessHeap(), 0, bytes != 0 ? bytes : 1);
    if (block == nullptr)
        throw std::bad_alloc();
    t_bytesTaken += bytes;
    return block;
}

void RecordMemory::Free(void* block)
{
    if (block != nullptr)
        ::HeapFree(::GetProcessHeap(), 0, block);
}

std::uint64_t RecordMemory::BytesTakenOnThisThread()
{
    return t_bytesTaken;
}
