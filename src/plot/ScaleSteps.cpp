/*
 * Rounds a fifth of a span up to 1, 2 or 5 times a power of ten.
 */
#include "plot/ScaleSteps.h"

#include <algorithm>
#include <cmath>

namespace plot {

rt::extended niceStep(rt::extended span, rt::extended smallest) {
    using ext = rt::extended;
    const ext raw = span / 5;
    const ext magnitude = std::pow(10.0L, std::floor(std::log10(raw)));
    // Stands when raw exceeds 5 magnitudes: span 35 gives raw 7, step 10.
    ext step = magnitude * 10;
    for (ext m : {1.0L, 2.0L, 5.0L})
        if (magnitude * m >= raw) {
            step = magnitude * m;
            break;
        }
    return std::max(step, smallest);
}

} // namespace plot
