#include "tests/common/Growth.h"

#include <algorithm>

namespace qx::test {

double PerItemGrowth(int smallCount, int largeCount, const std::function<std::uint64_t(int)>& work) {
    // A small case that counted nothing is taken as one, so any work at the large size shows.
    const double small = static_cast<double>(std::max<std::uint64_t>(work(smallCount), 1)) / smallCount;
    const double large = static_cast<double>(work(largeCount)) / largeCount;
    return large / small;
}

} // namespace qx::test
