#include "tests/common/Growth.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qx::test {

double PerItemGrowth(int smallCount, int largeCount, const std::function<std::uint64_t(int)>& work) {
    const std::uint64_t atSmall = work(smallCount);
    const std::uint64_t atLarge = work(largeCount);
    // A counter that saw no work measures nothing: its growth would pass whatever the work did.
    if (atSmall == 0 || atLarge == 0) {
        ADD_FAILURE() << "the counter saw no work: " << atSmall << " at " << smallCount << " items, " << atLarge
                      << " at " << largeCount;
        return std::numeric_limits<double>::infinity();
    }
    // A counter that stopped (a memory-visit count past its limit or out of watched memory) did
    // not see the whole work: far more than linear work, or more memory than it can watch.
    constexpr std::uint64_t kStopped = std::numeric_limits<std::uint64_t>::max();
    if (atSmall == kStopped || atLarge == kStopped) {
        ADD_FAILURE() << "the counter stopped before the work ended, at " << (atSmall == kStopped ? smallCount : largeCount)
                      << " items";
        return std::numeric_limits<double>::infinity();
    }
    if (std::getenv("QX_GROWTH_FIGURES"))
        std::fprintf(stderr, "growth figures: %llu at %d, %llu at %d\n", static_cast<unsigned long long>(atSmall),
                     smallCount, static_cast<unsigned long long>(atLarge), largeCount);
    const double small = static_cast<double>(atSmall) / smallCount;
    const double large = static_cast<double>(atLarge) / largeCount;
    return large / small;
}

} // namespace qx::test
