// What the bench makes of repeated measures: the median, which the machine's other work moves
// least, with the lowest and highest beside it, so a figure shows how far it can be trusted.
#pragma once

#include <string>
#include <vector>

namespace qxbench {

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

// The values must not be empty.
Spread SpreadOf(std::vector<double> values);

// "12.3 (11.9-13.0)": the median with the lowest and the highest, scaled and with the decimals.
std::string Format(const Spread& spread, double scale, int decimals);

} // namespace qxbench
