// How the work of an operation grows with its input: the work per item of a large case against
// that of a small case. The work is a count (memory visits, allocations, messages), so the
// answer does not depend on how fast or busy the machine is; the time is for the bench. A linear
// operation gives about 1; one that rescans what it has done gives about the ratio of the two
// sizes.
#pragma once

#include <cstdint>
#include <functional>

namespace qx::test {

// work(n) does the work for n items and returns what it counted. A count of nothing at either
// size fails the test (and gives an infinite growth): the counter does not see the work; so
// does a counter that stopped before the work ended. With QX_GROWTH_FIGURES set in the
// environment, the two counts are printed.
double PerItemGrowth(int smallCount, int largeCount, const std::function<std::uint64_t(int)>& work);

} // namespace qx::test
