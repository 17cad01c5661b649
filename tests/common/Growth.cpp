#include "tests/common/Growth.h"

#include <windows.h>

#include <algorithm>

namespace qx::test {

namespace {

double BestSeconds(int count, const std::function<void(int)>& run) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    double best = 1e30;
    for (int attempt = 0; attempt < 3; ++attempt) {
        LARGE_INTEGER start, end;
        ::QueryPerformanceCounter(&start);
        run(count);
        ::QueryPerformanceCounter(&end);
        best = std::min(best, static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart);
    }
    return std::max(best, 1e-6);
}

} // namespace

double PerItemGrowth(int smallCount, int largeCount, const std::function<void(int)>& run) {
    const double small = BestSeconds(smallCount, run) / smallCount;
    const double large = BestSeconds(largeCount, run) / largeCount;
    return large / small;
}

} // namespace qx::test
