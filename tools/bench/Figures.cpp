#include "tools/bench/Figures.h"

#include <algorithm>
#include <cstdio>

namespace qxbench {

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

std::string Format(const Spread& spread, double scale, int decimals) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, spread.median * scale, decimals,
                  spread.low * scale, decimals, spread.high * scale);
    return text;
}

} // namespace qxbench
