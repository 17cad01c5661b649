#include "tests/common/Allocations.h"

#include <cstdlib>
#include <new>

namespace qx::test {

namespace {

struct Tally {
    std::uint64_t calls = 0;
    std::uint64_t bytes = 0;
};

thread_local Tally t_tally;
// Set by one thread at a time, for the time it watches memory.
detail::AllocateHook g_allocate = nullptr;
detail::OwnsHook g_owns = nullptr;
thread_local bool t_hooked = false;

void* Allocate(std::size_t size) {
    ++t_tally.calls;
    t_tally.bytes += size;
    if (t_hooked && g_allocate != nullptr)
        if (void* p = g_allocate(size))
            return p;
    return std::malloc(size != 0 ? size : 1);
}

void Free(void* p) {
    // Watched memory is never given back: its pages stay counted until the process ends.
    if (p == nullptr || (g_owns != nullptr && g_owns(p)))
        return;
    std::free(p);
}

void* AllocateOrThrow(std::size_t size) {
    void* p = Allocate(size);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

} // namespace

AllocationCount::AllocationCount() : calls_(t_tally.calls), bytes_(t_tally.bytes) {}
std::uint64_t AllocationCount::Calls() const { return t_tally.calls - calls_; }
std::uint64_t AllocationCount::Bytes() const { return t_tally.bytes - bytes_; }

namespace detail {
void SetAllocationHooks(AllocateHook allocate, OwnsHook owns) {
    if (owns != nullptr)
        g_owns = owns;  // once set, kept: memory handed out stays the arena's
    g_allocate = allocate;
    t_hooked = allocate != nullptr;
}
} // namespace detail

} // namespace qx::test

void* operator new(std::size_t size) { return qx::test::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return qx::test::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return qx::test::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return qx::test::Allocate(size); }
void operator delete(void* p) noexcept { qx::test::Free(p); }
void operator delete[](void* p) noexcept { qx::test::Free(p); }
void operator delete(void* p, std::size_t) noexcept { qx::test::Free(p); }
void operator delete[](void* p, std::size_t) noexcept { qx::test::Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { qx::test::Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { qx::test::Free(p); }
