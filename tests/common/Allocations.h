// Counts what this thread allocates through operator new: the calls and the bytes asked for.
// The test executables replace the global operator new for it, so every allocation of the
// code under test is seen, the containers' included.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx::test {

// The allocations made on this thread since the counter was made.
class AllocationCount {
public:
    AllocationCount();
    std::uint64_t Calls() const;
    std::uint64_t Bytes() const;

private:
    std::uint64_t calls_;
    std::uint64_t bytes_;
};

namespace detail {
// Where this thread's allocations go instead of the heap while memory is watched (see
// MemoryVisits); null for the heap.
using AllocateHook = void* (*)(std::size_t size);
using OwnsHook = bool (*)(const void* p);
void SetAllocationHooks(AllocateHook allocate, OwnsHook owns);
} // namespace detail

} // namespace qx::test
