#include "tests/common/Growth.h"

#include <gtest/gtest.h>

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
    const double small = static_cast<double>(atSmall) / smallCount;
    const double large = static_cast<double>(atLarge) / largeCount;
    return large / small;
}

} // namespace qx::test
