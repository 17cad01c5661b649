// Counts how often a piece of work comes back to memory it had left: the pages it touches are
// watched, and a visit is counted each time the work reaches a page other than the few it
// touched last. A single pass over some memory visits each page about once; a rescan of what
// has been done, or a copy of a list per element, visits it again and again. Random access
// into an index costs about one visit per lookup whatever the index's size. A count, not a
// time: a busy machine does not change it.
//
// While a counter lives, what its thread allocates through operator new comes from watched
// memory, and texts can be copied there. Calls into the system must not be given watched
// memory (the system cannot take the faults that count the visits): stop allocating there
// before such calls, or allocate there only around what the work makes of its own (a tree
// whose item factory resumes and stops allocating here).
#pragma once

#include <cstdint>
#include <string>

namespace qx::test {

class MemoryVisits {
public:
    MemoryVisits();
    ~MemoryVisits();
    MemoryVisits(const MemoryVisits&) = delete;
    MemoryVisits& operator=(const MemoryVisits&) = delete;

    // A copy of the text in watched memory; the copy itself is not counted.
    const wchar_t* Copy(const std::wstring& text);
    // From here on allocations come from the heap again; what is watched stays watched.
    void StopAllocating();
    // From here on allocations come from watched memory again, as after the counter was made.
    void ResumeAllocating();
    // Counts from zero again.
    void Reset();
    // The visits; the highest count there is (UINT64_MAX) once the count has stopped: past a
    // limit no linear work of the tests reaches, or when the arena of watched memory is full.
    std::uint64_t Visits() const;
};

} // namespace qx::test
