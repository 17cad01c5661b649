// How the cost of an operation grows with its input: the time per item of a large case
// against that of a small case, measured in one run, so the answer does not depend on how
// fast or busy the machine is. A linear operation gives about 1; one that rescans what it has
// done gives about the ratio of the two sizes.
#pragma once

#include <functional>

namespace qx::test {

// run(n) does the work for n items; each size is timed a few times and the best time kept.
double PerItemGrowth(int smallCount, int largeCount, const std::function<void(int)>& run);

} // namespace qx::test
