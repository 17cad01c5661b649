#include "tools/bench/Memory.h"

#include <psapi.h>

namespace qxbench {

size_t WorkingSet() {
    PROCESS_MEMORY_COUNTERS counters = {sizeof counters};
    return ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

PeakWorkingSet::PeakWorkingSet() : peak_(WorkingSet()) {
    thread_ = ::CreateThread(nullptr, 0, Sample, this, 0, nullptr);
}

PeakWorkingSet::~PeakWorkingSet() { Stop(); }

size_t PeakWorkingSet::Stop() {
    if (thread_) {
        stop_ = true;
        ::WaitForSingleObject(thread_, INFINITE);
        ::CloseHandle(thread_);
        thread_ = nullptr;
    }
    const size_t now = WorkingSet();
    if (now > peak_)
        peak_ = now;
    return peak_;
}

DWORD WINAPI PeakWorkingSet::Sample(void* self) {
    auto* sampler = static_cast<PeakWorkingSet*>(self);
    while (!sampler->stop_) {
        const size_t now = WorkingSet();
        if (now > sampler->peak_)
            sampler->peak_ = now;
        ::Sleep(1);
    }
    return 0;
}

} // namespace qxbench
