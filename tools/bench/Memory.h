// The working set of the bench's process while a step runs: a thread samples it every
// millisecond, so the peak of a step is seen even when the step gives its memory back before it
// ends.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>

namespace qxbench {

// Bytes in the process's working set now.
size_t WorkingSet();

// Samples from construction to Stop; the highest working set seen, in bytes.
class PeakWorkingSet {
public:
    PeakWorkingSet();
    ~PeakWorkingSet();
    PeakWorkingSet(const PeakWorkingSet&) = delete;
    PeakWorkingSet& operator=(const PeakWorkingSet&) = delete;
    size_t Stop();

private:
    static DWORD WINAPI Sample(void* self);
    std::atomic<bool> stop_{false};
    std::atomic<size_t> peak_{0};
    HANDLE thread_ = nullptr;
};

} // namespace qxbench
