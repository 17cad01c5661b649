#include "tests/common/MemoryVisits.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tests/common/Allocations.h"

namespace qx::test {

namespace {

constexpr std::size_t kPage = 4096;
// The arena is reserved once for the process and never given back: memory handed out in it may
// be freed (as a no-op) long after its counter has gone.
constexpr std::size_t kArenaSize = std::size_t{1} << 30;
constexpr std::size_t kCommitStep = std::size_t{1} << 20;
// The pages left open after a visit. Four hold every operand of one instruction (a copy
// between two unaligned places), so no instruction can fault for ever; few enough that a
// rescan of more than a handful of pages is seen.
constexpr int kOpenPages = 4;
// A run past this is plainly not linear (the linear work of the largest inputs of the tests
// visits its pages some hundreds of thousands of times): the pages are then left open, so the
// faulty work ends soon, and the count is given as the highest there is.
constexpr std::uint64_t kMaxVisits = 4'000'000;

struct Arena {
    char* base = nullptr;
    std::size_t used = 0;       // bytes handed out
    std::size_t committed = 0;  // bytes committed, no access
    std::size_t watchedFrom = 0;
    bool watching = false;
    // The count is past kMaxVisits, or the arena filled: what the work did from there on was not
    // seen, so the count says nothing.
    bool overflowed = false;
    std::uint64_t visits = 0;
    char* open[kOpenPages] = {};
    int openCount = 0;
    int openNext = 0;
    PVOID handler = nullptr;
};

Arena g_arena;

void Protect(void* page, DWORD protection) {
    DWORD old;
    ::VirtualProtect(page, kPage, protection, &old);
}

void OpenEverything() {
    DWORD old;
    if (g_arena.committed > g_arena.watchedFrom)
        ::VirtualProtect(g_arena.base + g_arena.watchedFrom, g_arena.committed - g_arena.watchedFrom,
                         PAGE_READWRITE, &old);
    g_arena.openCount = 0;
    g_arena.openNext = 0;
}

// The count ends here: every page is open again, and what is handed out from now on is open.
void StopWatching() {
    g_arena.overflowed = true;
    g_arena.watching = false;
    OpenEverything();
}

LONG CALLBACK OnFault(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    if (!g_arena.watching || record->ExceptionCode != EXCEPTION_ACCESS_VIOLATION ||
        record->NumberParameters < 2)
        return EXCEPTION_CONTINUE_SEARCH;
    char* address = reinterpret_cast<char*>(record->ExceptionInformation[1]);
    if (address < g_arena.base + g_arena.watchedFrom || address >= g_arena.base + g_arena.committed)
        return EXCEPTION_CONTINUE_SEARCH;
    ++g_arena.visits;
    if (g_arena.visits > kMaxVisits) {
        StopWatching();
        return EXCEPTION_CONTINUE_EXECUTION;
    }
    char* page = g_arena.base + ((address - g_arena.base) & ~(kPage - 1));
    if (g_arena.openCount == kOpenPages)
        Protect(g_arena.open[g_arena.openNext], PAGE_NOACCESS);
    else
        ++g_arena.openCount;
    Protect(page, PAGE_READWRITE);
    g_arena.open[g_arena.openNext] = page;
    g_arena.openNext = (g_arena.openNext + 1) % kOpenPages;
    return EXCEPTION_CONTINUE_EXECUTION;
}

// Hands out watched memory without touching it: a new allocation is visited when it is used.
// Null when the arena cannot hold it: the allocation then comes from the heap, where nothing is
// counted, so the count stops there rather than go on with part of the work unseen.
void* AllocateWatched(std::size_t size) {
    if (g_arena.base == nullptr)
        return nullptr;
    const std::size_t start = (g_arena.used + 15) & ~std::size_t{15};
    if (start > kArenaSize || size > kArenaSize - start) {
        if (g_arena.watching)
            StopWatching();
        return nullptr;
    }
    const std::size_t end = start + (size != 0 ? size : 1);
    // Once watching has stopped (a run past the limit), new memory is open like the rest.
    while (end > g_arena.committed) {
        const DWORD protection = g_arena.watching ? PAGE_NOACCESS : PAGE_READWRITE;
        if (!::VirtualAlloc(g_arena.base + g_arena.committed, kCommitStep, MEM_COMMIT, protection)) {
            if (g_arena.watching)
                StopWatching();
            return nullptr;
        }
        g_arena.committed += kCommitStep;
    }
    g_arena.used = end;
    return g_arena.base + start;
}

bool OwnsWatched(const void* p) {
    const char* c = static_cast<const char*>(p);
    return g_arena.base != nullptr && c >= g_arena.base && c < g_arena.base + kArenaSize;
}

} // namespace

MemoryVisits::MemoryVisits() {
    if (g_arena.base == nullptr)
        g_arena.base = static_cast<char*>(::VirtualAlloc(nullptr, kArenaSize, MEM_RESERVE, PAGE_NOACCESS));
    // Watching starts on a page of its own: what earlier counters handed out stays open.
    g_arena.used = std::min((g_arena.used + kPage - 1) & ~(kPage - 1), kArenaSize);
    g_arena.watchedFrom = g_arena.used;
    if (g_arena.committed < g_arena.watchedFrom)
        g_arena.committed = g_arena.watchedFrom;
    g_arena.visits = 0;
    g_arena.openCount = 0;
    g_arena.openNext = 0;
    g_arena.handler = ::AddVectoredExceptionHandler(1, OnFault);
    // An arena that could not be reserved, or one filled by earlier counters, counts nothing.
    g_arena.overflowed = g_arena.base == nullptr || g_arena.used == kArenaSize;
    g_arena.watching = !g_arena.overflowed;
    detail::SetAllocationHooks(AllocateWatched, OwnsWatched);
}

MemoryVisits::~MemoryVisits() {
    detail::SetAllocationHooks(nullptr, nullptr);
    g_arena.watching = false;
    OpenEverything();
    // Later counters start past everything committed here, which stays open.
    g_arena.used = g_arena.committed;
    ::RemoveVectoredExceptionHandler(g_arena.handler);
}

const wchar_t* MemoryVisits::Copy(const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(AllocateWatched(bytes));
    // The arena is full and the count has stopped: a copy from the heap serves as well, and is
    // kept, like the arena's, until the process ends.
    if (copy == nullptr) {
        copy = static_cast<wchar_t*>(std::malloc(bytes));
        if (copy != nullptr)
            std::memcpy(copy, text.c_str(), bytes);
        return copy;
    }
    const bool was = g_arena.watching;
    g_arena.watching = false;
    DWORD old;
    const std::size_t first = (reinterpret_cast<char*>(copy) - g_arena.base) & ~(kPage - 1);
    const std::size_t last = (reinterpret_cast<char*>(copy) - g_arena.base + bytes + kPage - 1) & ~(kPage - 1);
    ::VirtualProtect(g_arena.base + first, last - first, PAGE_READWRITE, &old);
    std::memcpy(copy, text.c_str(), bytes);
    if (was)
        ::VirtualProtect(g_arena.base + first, last - first, PAGE_NOACCESS, &old);
    g_arena.watching = was;
    return copy;
}

void MemoryVisits::StopAllocating() { detail::SetAllocationHooks(nullptr, nullptr); }

void MemoryVisits::ResumeAllocating() { detail::SetAllocationHooks(AllocateWatched, OwnsWatched); }

void MemoryVisits::Reset() { g_arena.visits = 0; }

std::uint64_t MemoryVisits::Visits() const { return g_arena.overflowed ? UINT64_MAX : g_arena.visits; }

} // namespace qx::test
